#include "platform/fonts/font_database.h"

#include "platform/fonts/fontconfig_session.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>

namespace lumivane {
namespace {

using fonts_detail::FontconfigSession;
using fonts_detail::patternBool;
using fonts_detail::patternInteger;
using fonts_detail::patternString;
using fonts_detail::patternWeightRange;

// The LAN remote can ask for any name; a bound keeps those lookups from growing the cache.
constexpr qsizetype kMaxCachedNames = 256;
// Half the step between neighbouring named weights: a face within it counts as that weight.
constexpr double kWeightTolerance = 50;
// The application installs Inter (Debian's fonts-inter), an open sans-serif that has every
// weight, for desktops whose interface font stops at bold.
constexpr const char* kHeavySansFamily = "Inter";

struct InstalledIndex {
  std::vector<FontFaceInfo> faces;               // system fonts first, then application fonts
  QHash<QString, std::size_t> byPostScriptName;  // into faces
};

// Lookups remembered until the registered fonts change. Guarded by the session's mutex.
struct LookupCache {
  std::uint64_t generation = 0;
  QHash<QString, std::optional<FontFaceInfo>> byPostScriptName;
  std::map<double, std::optional<FontFaceInfo>> systemByWeight;
  // The lighter face of a named face's family, by the name and the weight asked for.
  std::map<std::pair<QString, double>, std::optional<FontFaceInfo>> lighterInFamily;
  std::optional<InstalledIndex> installed;  // built on first need: it opens every face

  void syncWith(std::uint64_t current) {
    if (current == generation) return;
    byPostScriptName.clear();
    systemByWeight.clear();
    lighterInFamily.clear();
    installed.reset();
    generation = current;
  }
};

LookupCache& cache() {
  static LookupCache* lookups = new LookupCache;  // used by the last threads at exit too
  return *lookups;
}

struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* utf8(const QByteArray& text) { return reinterpret_cast<const FcChar8*>(text.constData()); }

// Every face fontconfig knows, in a fixed order: the system's fonts, then the application
// fonts in the order they were registered. (FcFontList answers in hash order, which would
// let an application font win a name over the system's.)
template <class Visit>
void forEachFace(FcConfig* config, Visit&& visit) {
  for (FcSetName which : {FcSetSystem, FcSetApplication}) {
    FcFontSet* set = FcConfigGetFonts(config, which);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
      if (!visit(set->fonts[i])) return;
    }
  }
}

bool hasString(FcPattern* pattern, const char* object, const QString& text) {
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(pattern, object, n, &value) == FcResultMatch; ++n) {
    if (QString::fromUtf8(reinterpret_cast<const char*>(value)).compare(text, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The face a pattern describes, named as FreeType reads it. fontconfig makes up names of its
// own for the named instances of variable fonts ("Inter_700wght" for FreeType's
// "Inter-Bold"); FreeType's are the ones faces are stored and looked up by.
std::optional<FontFaceInfo> checkedFace(FontconfigSession& session, FcPattern* pattern) {
  FontFaceInfo face;
  face.filePath = patternString(pattern, FC_FILE);
  if (face.filePath.isEmpty()) return std::nullopt;
  face.faceIndex = patternInteger(pattern, FC_INDEX, 0);
  face.variable = patternBool(pattern, FC_VARIABLE);
  face.postScriptName = session.postScriptNameOfFace(face.filePath, face.faceIndex);
  if (face.postScriptName.isEmpty()) return std::nullopt;
  face.family = patternString(pattern, FC_FAMILY);
  face.style = patternString(pattern, FC_STYLE);
  face.weight = patternWeightRange(pattern).second;
  face.italic = patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
  return face;
}

// Every fixed face (variable fonts contribute their default and named instances), once per
// name: the first face of a name, the one a lookup finds.
InstalledIndex buildInstalledIndex(FontconfigSession& session) {
  InstalledIndex index;
  forEachFace(session.config(), [&](FcPattern* pattern) {
    if (patternBool(pattern, FC_VARIABLE)) return true;
    auto face = checkedFace(session, pattern);
    if (!face || face->family.isEmpty() || index.byPostScriptName.contains(face->postScriptName)) return true;
    index.byPostScriptName.insert(face->postScriptName, index.faces.size());
    index.faces.push_back(std::move(*face));
    return true;
  });
  return index;
}

const InstalledIndex& installedIndex(FontconfigSession& session) {
  LookupCache& lookups = cache();
  if (!lookups.installed) lookups.installed = buildInstalledIndex(session);
  return *lookups.installed;
}

std::optional<FontFaceInfo> lookUpPostScriptName(FontconfigSession& session, const QString& postScriptName) {
  std::optional<FontFaceInfo> found;
  forEachFace(session.config(), [&](FcPattern* pattern) {
    if (patternBool(pattern, FC_VARIABLE) || patternString(pattern, FC_POSTSCRIPT_NAME) != postScriptName) return true;
    auto face = checkedFace(session, pattern);
    if (face && face->postScriptName == postScriptName) found = std::move(face);
    return !found;
  });
  if (found) return found;
  // A name fontconfig does not know, such as a named instance's.
  const InstalledIndex& index = installedIndex(session);
  if (auto it = index.byPostScriptName.constFind(postScriptName); it != index.byPostScriptName.constEnd()) {
    return index.faces[*it];
  }
  return std::nullopt;
}

bool usableAsInterfaceFont(FcPattern* pattern) {
  FcBool scalable = FcTrue;
  FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable);
  return scalable == FcTrue && !patternBool(pattern, FC_COLOR) &&
         patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
}

bool reachesWeight(FcPattern* pattern, double weight) {
  const auto [low, high] = patternWeightRange(pattern);
  return low <= weight + kWeightTolerance && high >= weight - kWeightTolerance;
}

// The families fontconfig substituted into a request, in lower case.
QSet<QString> requestedFamilies(FcPattern* pattern) {
  QSet<QString> families;
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &value) == FcResultMatch; ++n) {
    families.insert(QString::fromUtf8(reinterpret_cast<const char*>(value)).toLower());
  }
  return families;
}

std::optional<FontFaceInfo> lookUpSystemFace(FontconfigSession& session, double weight) {
  FcConfig* config = session.config();
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("system-ui"));
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  // Weakly, like the families the configuration puts in for "sans-serif": a strong name would
  // outrank all of them.
  FcValue heavySans;
  heavySans.type = FcTypeString;
  heavySans.u.s = reinterpret_cast<const FcChar8*>(kHeavySansFamily);
  FcPatternAddWeak(pattern.get(), FC_FAMILY, heavySans, FcTrue);
  FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  // The interface sans-serifs the configuration names: a face that only reaches the weight
  // must still be one of them, not some display or serif face further down the list.
  const QSet<QString> sansFamilies = requestedFamilies(pattern.get());
  FcResult result = FcResultNoMatch;
  FontSetPtr sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;

  std::optional<FontFaceInfo> closest;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* candidate = sorted->fonts[i];
    if (!usableAsInterfaceFont(candidate)) continue;
    const bool heavyEnough =
        reachesWeight(candidate, weight) && sansFamilies.contains(patternString(candidate, FC_FAMILY).toLower());
    if (!heavyEnough && closest) continue;
    auto face = checkedFace(session, candidate);
    if (!face) continue;
    if (heavyEnough) return face;
    closest = std::move(face);
  }
  return closest;
}

std::vector<FontFaceInfo> sortedFaces(std::vector<FontFaceInfo> faces) {
  std::sort(faces.begin(), faces.end(), [](const FontFaceInfo& a, const FontFaceInfo& b) {
    return std::tie(a.family, a.weight, a.italic, a.style, a.postScriptName) <
           std::tie(b.family, b.weight, b.italic, b.style, b.postScriptName);
  });
  return faces;
}

std::optional<FontFaceInfo> lookUpFaceInFamily(FontconfigSession& session, const QString& family, const QString& style,
                                               double weight, bool italic) {
  FcConfig* config = session.config();
  std::optional<FontFaceInfo> found;
  if (!style.isEmpty()) {
    forEachFace(config, [&](FcPattern* pattern) {
      if (patternBool(pattern, FC_VARIABLE) || !hasString(pattern, FC_FAMILY, family) ||
          !hasString(pattern, FC_STYLE, style)) {
        return true;
      }
      found = checkedFace(session, pattern);
      return !found;
    });
    if (found) return found;
  }
  const QByteArray familyName = family.toUtf8();
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, utf8(familyName));
  FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  // fontconfig always answers with something; only a face of the family asked for will do.
  if (!match || !hasString(match.get(), FC_FAMILY, family) || patternBool(match.get(), FC_VARIABLE)) {
    return std::nullopt;
  }
  return checkedFace(session, match.get());
}

}  // namespace

std::optional<FontFaceInfo> FontDatabase::faceByPostScriptName(const QString& postScriptName) {
  if (postScriptName.isEmpty()) return std::nullopt;
  return FontconfigSession::instance().locked([&](FontconfigSession& session) {
    LookupCache& lookups = cache();
    lookups.syncWith(session.generation);
    if (auto it = lookups.byPostScriptName.constFind(postScriptName); it != lookups.byPostScriptName.constEnd()) {
      return *it;
    }
    auto face = lookUpPostScriptName(session, postScriptName);
    if (lookups.byPostScriptName.size() >= kMaxCachedNames) lookups.byPostScriptName.clear();
    lookups.byPostScriptName.insert(postScriptName, face);
    return face;
  });
}

std::optional<FontFaceInfo> FontDatabase::systemFace(double weight) {
  if (!std::isfinite(weight)) weight = kFontWeightHeavy;
  return FontconfigSession::instance().locked([&](FontconfigSession& session) {
    LookupCache& lookups = cache();
    lookups.syncWith(session.generation);
    if (auto it = lookups.systemByWeight.find(weight); it != lookups.systemByWeight.end()) return it->second;
    auto face = lookUpSystemFace(session, weight);
    lookups.systemByWeight.emplace(weight, face);
    return face;
  });
}

std::vector<FontFaceInfo> FontDatabase::installedFaces() {
  return FontconfigSession::instance().locked([&](FontconfigSession& session) {
    LookupCache& lookups = cache();
    lookups.syncWith(session.generation);
    return sortedFaces(installedIndex(session).faces);
  });
}

std::optional<FontFaceInfo> FontDatabase::faceInFamily(const QString& family, const QString& style, double weight,
                                                       bool italic) {
  if (family.isEmpty()) return std::nullopt;
  return FontconfigSession::instance().locked(
      [&](FontconfigSession& session) { return lookUpFaceInFamily(session, family, style, weight, italic); });
}

Font FontDatabase::noHeavierThan(const Font& font, double weight) {
  if (!std::isfinite(weight)) return font;
  if (font.weightAxisValue) {
    Font lighter = font;
    lighter.weightAxisValue = std::min(*font.weightAxisValue, weight);
    return lighter;
  }
  const std::optional<FontFaceInfo> face = faceByPostScriptName(font.postScriptName);
  if (!face || face->filePath != font.filePath || face->faceIndex != font.faceIndex) return font;
  if (face->variable) {
    // Without a coordinate a variable face draws its default instance, which may be heavier.
    Font lighter = font;
    lighter.weightAxisValue = weight;
    return lighter;
  }
  if (face->weight <= weight + kWeightTolerance) return font;
  const std::optional<FontFaceInfo> lighterFace = FontconfigSession::instance().locked([&](FontconfigSession& session) {
    LookupCache& lookups = cache();
    lookups.syncWith(session.generation);
    const std::pair key{font.postScriptName, weight};
    if (auto it = lookups.lighterInFamily.find(key); it != lookups.lighterInFamily.end()) return it->second;
    if (lookups.lighterInFamily.size() >= static_cast<std::size_t>(kMaxCachedNames)) lookups.lighterInFamily.clear();
    auto found = lookUpFaceInFamily(session, face->family, QString(), weight, face->italic);
    lookups.lighterInFamily.emplace(key, found);
    return found;
  });
  if (!lighterFace || lighterFace->weight >= face->weight) return font;
  Font lighter = font;
  lighter.postScriptName = lighterFace->postScriptName;
  lighter.filePath = lighterFace->filePath;
  lighter.faceIndex = lighterFace->faceIndex;
  return lighter;
}

QString FontDatabase::postScriptNameOfFontFile(const QString& path) {
  return FontconfigSession::instance().locked(
      [&](FontconfigSession& session) { return session.postScriptNameOfFace(path, 0); });
}

QString FontDatabase::postScriptNameOfFontData(QByteArrayView data) {
  return FontconfigSession::instance().locked(
      [&](FontconfigSession& session) { return session.postScriptNameOfData(data); });
}

}  // namespace lumivane
