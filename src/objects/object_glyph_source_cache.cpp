/*
 * Looks up or draws the text mask for a request. mask turns its arguments into one string key,
 * asks the LRU store, and on a miss rasterises the text by one of two routes before storing the
 * result. Anything that changes the drawing has to be part of that key, or a request would get
 * another one's mask.
 */
#include "objects/object_glyph_source_cache.h"

#include "platform/cache_key.h"

#include <algorithm>
#include <string_view>

namespace lumivane {
namespace {

void appendPart(std::string& key, std::string_view part) { appendKeyPart(key, part); }
void appendPart(std::string& key, const QString& part) { appendKeyPart(key, part.toStdString()); }

std::string_view boolText(bool value) { return value ? "true" : "false"; }

// The frozen face as its own length-prefixed parts, so two faces never run together.
std::string frozenFaceText(const std::shared_ptr<const FrozenFont>& frozen) {
  // No frozen face gives an empty part, while a present one always has its own length-prefixed
  // parts, so the two cannot be confused.
  if (!frozen) return {};
  const Font& face = frozen->face;
  std::string text;
  appendPart(text, face.filePath);
  appendPart(text, std::to_string(face.faceIndex));
  appendPart(text, face.postScriptName);
  // An absent weight is written as empty text, which keeps it apart from a weight of 0.
  appendPart(text, face.weightAxisValue ? keyNumberText(*face.weightAxisValue) : std::string());
  appendPart(text, boolText(face.monospacedDigits));
  return text;
}

}  // namespace

ObjectGlyphSourceCache::ObjectGlyphSourceCache(std::size_t maxEntries, std::int64_t maxBytes)
    : masks_(maxEntries, maxBytes) {}

ObjectGlyphSourceCache& ObjectGlyphSourceCache::shared() {
  // A function-local static, so C++ makes its first construction thread-safe.
  static ObjectGlyphSourceCache cache;
  return cache;
}

std::string ObjectGlyphSourceCache::key(const QString& text, const FontSelection& font,
                                        const std::optional<TextObjectLayout>& layout, double fieldWidth,
                                        double fieldHeight, double textScale, double pixelScale) {
  // The order of the parts is fixed, and each carries its length, so "ab" next to "c" cannot read
  // the same as "a" next to "bc".
  std::string key;
  appendPart(key, text);
  appendPart(key, keyNumberText(fieldWidth));
  appendPart(key, keyNumberText(fieldHeight));
  appendPart(key, font.fontId);
  appendPart(key, font.postScriptName.value_or(QString()));
  appendPart(key, font.recommendedVariant.value_or(QString()));
  appendPart(key, std::to_string(font.resolvedRevision));
  appendPart(key, boolText(font.supportsVertical));
  appendPart(key, keyNumberText(textScale));
  appendPart(key, keyNumberText(pixelScale));
  appendPart(key, std::to_string(layout && layout->rows ? *layout->rows : 0));
  appendPart(key, font.systemWeight ? keyNumberText(*font.systemWeight) : std::string());
  appendPart(key, boolText(font.usesMonospacedDigits));
  appendPart(key, frozenFaceText(font.frozenFont));
  return key;
}

std::int64_t ObjectGlyphSourceCache::cost(const TextMask& mask) {
  return static_cast<std::int64_t>(mask.pixels.size()) + mask.emojiPixels.size() + mask.paintIdentifiers.size();
}

std::shared_ptr<const TextMask> ObjectGlyphSourceCache::mask(const QString& text, const FontSelection& font,
                                                             const std::optional<TextObjectLayout>& layout,
                                                             double fieldWidth, double fieldHeight, double textScale,
                                                             double pixelScale) {
  const std::string requestKey = key(text, font, layout, fieldWidth, fieldHeight, textScale, pixelScale);
  // The store is not held between this lookup and the store call below, so two threads that miss
  // the same key may both draw it.
  if (auto found = masks_.find(requestKey)) return found;

  std::optional<TextMask> drawn;
  if (layout && layout->rows) {
    // With pixel scale 2, text scale 1 and a field 100 high this is max(36, 60) = 60; a field 50
    // high gives max(36, 30) = 36, the lower limit.
    const double pointSize = std::max(18 * pixelScale, 0.6 * fieldHeight * textScale);
    if (auto natural = TextMask::rasterizeAtPointSize(text, font, layout, pointSize, false, true, {})) {
      drawn = std::move(natural->mask);
    }
  } else if (!text.isEmpty()) {
    drawn = TextMask::rasterizeFitted(text, true, font, true, {}, QSizeF(fieldWidth, fieldHeight), textScale,
                                      pixelScale > 0 ? pixelScale : 1);
  }
  ++drawCount_;
  // A failure leaves no entry, so the same request tries again next time.
  if (!drawn) return nullptr;
  auto mask = std::make_shared<const TextMask>(std::move(*drawn));
  // The caller shares ownership of the mask, so it remains valid after the cache drops its entry.
  masks_.store(requestKey, mask, cost(*mask));
  return mask;
}

}  // namespace lumivane
