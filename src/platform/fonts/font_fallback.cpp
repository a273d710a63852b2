/*
 * Finds a face for characters the chosen font lacks by walking the scalable faces in the order
 * fontconfig prefers them for sans-serif. faceCovering takes the session's lock, brings the cache
 * up to the session's generation, then returns a remembered answer or searches the list and
 * remembers the outcome, misses included. The list and the answers live in one process-wide cache,
 * which must not be touched without that lock.
 */
#include "platform/fonts/font_fallback.h"

#include "platform/fonts/fontconfig_session.h"

#include <QHash>

#include <memory>
#include <vector>

namespace lumivane {
namespace {

using fonts_detail::FontconfigSession;
using fonts_detail::patternBool;
using fonts_detail::patternInteger;
using fonts_detail::patternString;
using fonts_detail::patternWeightRange;

// Messages can hold any character; a bound keeps the answers from growing without end.
constexpr qsizetype kMaxCachedAnswers = 4096;

struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

struct Candidate {
  FcPattern* pattern = nullptr;  // owned by the sorted set
  // Borrowed from the pattern, so it is valid only as long as the sorted set and is not destroyed
  // here.
  FcCharSet* charset = nullptr;
  bool color = false;
};

// The installed faces in order of preference, with the answers given so far. Guarded by the
// session's mutex; rebuilt when the registered fonts change.
struct FallbackCache {
  // Tells a cache that was never filled from one filled at generation 0.
  bool built = false;
  std::uint64_t generation = 0;
  FontSetPtr sorted;
  std::vector<Candidate> candidates;
  QHash<QString, std::optional<FallbackFace>> answers;

  void syncWith(FontconfigSession& session) {
    if (built && generation == session.generation) return;
    answers.clear();
    // Cleared before the sorted set goes, because the candidates point into it.
    candidates.clear();
    sorted.reset();
    generation = session.generation;
    built = true;
    build(session.config());
  }

  void build(FcConfig* config) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Untrimmed: every face, even those whose characters the better ones already cover.
    sorted.reset(FcFontSort(config, pattern, FcFalse, nullptr, &result));
    FcPatternDestroy(pattern);
    // The cache already counts as built, so after a failed sort lookups give no value until the
    // generation moves.
    if (!sorted) return;
    for (int i = 0; i < sorted->nfont; ++i) {
      FcPattern* font = sorted->fonts[i];
      FcBool scalable = FcFalse;
      FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
      // Fixed-size bitmap faces of the X fonts cannot be drawn at the board's sizes.
      if (scalable != FcTrue) continue;
      FcCharSet* charset = nullptr;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || charset == nullptr) continue;
      if (patternString(font, FC_FILE).isEmpty()) continue;
      candidates.push_back({font, charset, patternBool(font, FC_COLOR)});
    }
  }
};

FallbackCache& fallbackCache() {
  static FallbackCache* cache = new FallbackCache;  // used by rasteriser threads at exit too
  return *cache;
}

bool coversAll(const Candidate& candidate, std::u32string_view codePoints) {
  for (char32_t codePoint : codePoints) {
    if (!FcCharSetHasChar(candidate.charset, codePoint)) return false;
  }
  return true;
}

// Copies everything out of the pattern, so an answer outlives a rebuild of the sorted set. The
// PostScript name is the one fontconfig records, which can differ from FreeType's; the path and
// index locate the face.
FallbackFace faceOf(const Candidate& candidate) {
  FallbackFace found;
  found.face.family = patternString(candidate.pattern, FC_FAMILY);
  found.face.style = patternString(candidate.pattern, FC_STYLE);
  found.face.postScriptName = patternString(candidate.pattern, FC_POSTSCRIPT_NAME);
  found.face.filePath = patternString(candidate.pattern, FC_FILE);
  found.face.faceIndex = patternInteger(candidate.pattern, FC_INDEX, 0);
  found.face.weight = patternWeightRange(candidate.pattern).second;
  found.face.italic = patternInteger(candidate.pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  found.face.variable = patternBool(candidate.pattern, FC_VARIABLE);
  found.color = candidate.color;
  return found;
}

// Goes from strict to lenient: for a letter with a combining mark, a later face that has both
// beats an earlier one that has only the letter. The last pass reads front(), so the code points
// must not be empty, which faceCovering ensures.
std::optional<FallbackFace> search(const std::vector<Candidate>& candidates, std::u32string_view codePoints,
                                   bool preferColor) {
  if (preferColor) {
    for (const Candidate& candidate : candidates) {
      if (candidate.color && coversAll(candidate, codePoints)) return faceOf(candidate);
    }
  }
  for (const Candidate& candidate : candidates) {
    if (coversAll(candidate, codePoints)) return faceOf(candidate);
  }
  for (const Candidate& candidate : candidates) {
    if (FcCharSetHasChar(candidate.charset, codePoints.front())) return faceOf(candidate);
  }
  return std::nullopt;
}

QString answerKey(std::u32string_view codePoints, bool preferColor) {
  QString key = QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
  // The suffix keeps the two preferences apart: "A" is stored as "Ac" or "Ap".
  key.append(preferColor ? u'c' : u'p');
  return key;
}

}  // namespace

std::optional<FallbackFace> FontFallback::faceCovering(std::u32string_view codePoints, bool preferColor) {
  if (codePoints.empty()) return std::nullopt;
  const QString key = answerKey(codePoints, preferColor);
  return FontconfigSession::instance().locked([&](FontconfigSession& session) {
    FallbackCache& cache = fallbackCache();
    cache.syncWith(session);
    if (auto it = cache.answers.constFind(key); it != cache.answers.constEnd()) return *it;
    auto found = search(cache.candidates, codePoints, preferColor);
    // At the bound all answers go at once; a forgotten one only costs another search.
    if (cache.answers.size() >= kMaxCachedAnswers) cache.answers.clear();
    cache.answers.insert(key, found);
    return found;
  });
}

std::uint64_t FontFallback::generation() {
  return FontconfigSession::instance().locked([](FontconfigSession& session) { return session.generation; });
}

}  // namespace lumivane
