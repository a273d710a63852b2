/*
 * Draws text masks on demand and keeps the most recently used ones within an entry limit and a
 * byte limit. mask() builds a key from the request, looks it up, and on a miss draws and hands the
 * result to store(). The list runs from newest to oldest use and the index points into it, so the
 * two must change together. One mutex guards both along with the counters, but drawing happens
 * with it released, so a slow text does not hold up other threads.
 */
#include "objects/led_object_glyph_source_cache.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace lumivane {
namespace {

// Shortest text that reads back to the same double; a whole number gets ".0" (320 is "320.0").
std::string numberText(double value) {
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room and its error code needs no check.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // The letters catch exponents, "inf" and "nan", which stay as they are: 1e+30 gets no ".0".
  if (text.find_first_of(".eEin") == std::string::npos) text += ".0";
  return text;
}

// The length in front keeps neighbours apart: "ab", "c" gives "2:ab1:c", while "a", "bc" gives
// "1:a2:bc".
void appendPart(std::string& key, std::string_view part) {
  key += std::to_string(part.size());
  key += ':';
  key += part;
}

void appendPart(std::string& key, const QString& part) { appendPart(key, part.toStdString()); }

std::string_view boolText(bool value) { return value ? "true" : "false"; }

// The frozen face as its own length-prefixed parts, so two faces never run together.
std::string frozenFaceText(const std::shared_ptr<const DanmakuFrozenFont>& frozen) {
  // No frozen face gives an empty text; a real one always holds at least its length prefixes, so
  // the two differ.
  if (!frozen) return {};
  const Font& face = frozen->face;
  std::string text;
  appendPart(text, face.filePath);
  appendPart(text, std::to_string(face.faceIndex));
  appendPart(text, face.postScriptName);
  appendPart(text, face.weightAxisValue ? numberText(*face.weightAxisValue) : std::string());
  appendPart(text, boolText(face.monospacedDigits));
  return text;
}

}  // namespace

LEDObjectGlyphSourceCache::LEDObjectGlyphSourceCache(std::size_t maxEntries, std::int64_t maxBytes)
    : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

LEDObjectGlyphSourceCache& LEDObjectGlyphSourceCache::shared() {
  static LEDObjectGlyphSourceCache cache;
  return cache;
}

std::string LEDObjectGlyphSourceCache::key(const QString& text, const DanmakuFontSelection& font,
                                           const std::optional<LEDTextLayout>& layout, double fieldWidth,
                                           double fieldHeight, double textScale, double pixelScale) {
  std::string key;
  appendPart(key, text);
  appendPart(key, numberText(fieldWidth));
  appendPart(key, numberText(fieldHeight));
  appendPart(key, font.fontId);
  appendPart(key, font.postScriptName.value_or(QString()));
  appendPart(key, font.recommendedVariant.value_or(QString()));
  appendPart(key, std::to_string(font.resolvedRevision));
  appendPart(key, boolText(font.supportsVertical));
  appendPart(key, numberText(textScale));
  appendPart(key, numberText(pixelScale));
  // No layout and a layout without rows both count as 0, since mask() draws them the same way.
  appendPart(key, std::to_string(layout && layout->rows ? *layout->rows : 0));
  appendPart(key, font.systemWeight ? numberText(*font.systemWeight) : std::string());
  appendPart(key, boolText(font.usesMonospacedDigits));
  appendPart(key, frozenFaceText(font.frozenFont));
  return key;
}

std::int64_t LEDObjectGlyphSourceCache::cost(const DanmakuTextMask& mask) {
  return static_cast<std::int64_t>(mask.pixels.size()) + mask.emojiPixels.size() + mask.paintIdentifiers.size();
}

std::shared_ptr<const DanmakuTextMask> LEDObjectGlyphSourceCache::mask(const QString& text,
                                                                       const DanmakuFontSelection& font,
                                                                       const std::optional<LEDTextLayout>& layout,
                                                                       double fieldWidth, double fieldHeight,
                                                                       double textScale, double pixelScale) {
  const std::string requestKey = key(text, font, layout, fieldWidth, fieldHeight, textScale, pixelScale);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = index_.find(requestKey); found != index_.end()) {
      // Splicing moves the node without invalidating iterators, so the index entry stays right.
      entries_.splice(entries_.begin(), entries_, found->second);
      // The caller shares ownership, so the mask outlives a later eviction.
      return found->second->mask;
    }
  }

  std::optional<DanmakuTextMask> drawn;
  if (layout && layout->rows) {
    // The size follows the field but has a floor: with both scales at 1, a height of 100 gives 60,
    // and a height of 20 gives 18 instead of 12.
    const double pointSize = std::max(18 * pixelScale, 0.6 * fieldHeight * textScale);
    if (auto natural = DanmakuTextMask::rasterizeAtPointSize(text, font, layout, pointSize, false, true, {})) {
      drawn = std::move(natural->mask);
    }
  } else if (!text.isEmpty()) {
    drawn = DanmakuTextMask::rasterizeFitted(text, true, font, true, {}, QSizeF(fieldWidth, fieldHeight), textScale,
                                             pixelScale > 0 ? pixelScale : 1);
  }
  {
    // Counts every miss, including those that yield no mask.
    const std::lock_guard lock(mutex_);
    ++drawCount_;
  }
  // Failures are not stored, so the same request is attempted again next time.
  if (!drawn) return nullptr;
  auto mask = std::make_shared<const DanmakuTextMask>(std::move(*drawn));
  // The mask is returned even if store() declines it; a thread that lost the race returns its own
  // drawing.
  store(requestKey, mask);
  return mask;
}

void LEDObjectGlyphSourceCache::store(const std::string& key, std::shared_ptr<const DanmakuTextMask> mask) {
  const std::int64_t maskCost = cost(*mask);
  if (maskCost > maxBytes_ || maxEntries_ == 0) return;  // would not fit even alone
  const std::lock_guard lock(mutex_);
  if (index_.contains(key)) return;  // another thread drew it meanwhile
  // Drops the least recently used entries until both limits hold. With a limit of 100, entries of
  // 50 and 40 and a new mask of 30, dropping the older 40 is enough. The check above guarantees
  // that an emptied cache has room.
  while (!entries_.empty() && (entries_.size() >= maxEntries_ || totalBytes_ + maskCost > maxBytes_)) {
    totalBytes_ -= entries_.back().cost;
    // Must come before pop_back(), which destroys the key being read.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front({key, std::move(mask), maskCost});
  // The entry has to be in the list first, because the index stores its iterator.
  index_.emplace(key, entries_.begin());
  totalBytes_ += maskCost;
}

std::uint64_t LEDObjectGlyphSourceCache::drawCount() const {
  const std::lock_guard lock(mutex_);
  return drawCount_;
}

std::size_t LEDObjectGlyphSourceCache::entryCount() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

std::int64_t LEDObjectGlyphSourceCache::totalBytes() const {
  const std::lock_guard lock(mutex_);
  return totalBytes_;
}

}  // namespace lumivane
