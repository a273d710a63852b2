/*
 * Keeps drawn glyph masks for reuse, bounded by both entry count and bytes, and drops the least
 * recently used first. A request builds a text key, looks it up under the mutex, and on a miss
 * draws without the lock before storing. The list holds entries from newest to oldest use and the
 * index maps keys to list positions, so the two must change together.
 */
#include "stickers/led_symbol_glyph_cache.h"

#include "stickers/led_symbol_definition.h"

#include <charconv>
#include <string_view>

namespace lumivane {
namespace {

// Shortest text that reads back to the same double; a whole number gets ".0" (24 is "24.0").
std::string numberText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // The letters catch exponents, inf and nan, which must not gain a suffix.
  if (text.find_first_of(".eEin") == std::string::npos) text += ".0";
  return text;
}

// The length prefix keeps neighbouring parts apart: "ab", "c" gives 2:ab1:c, while "a", "bc" gives
// 1:a2:bc.
void appendPart(std::string& key, std::string_view part) {
  key += std::to_string(part.size());
  key += ':';
  key += part;
}

}  // namespace

LEDSymbolGlyphCache::LEDSymbolGlyphCache(std::size_t maxEntries, std::int64_t maxBytes)
    : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

LEDSymbolGlyphCache& LEDSymbolGlyphCache::shared() {
  static LEDSymbolGlyphCache cache;
  return cache;
}

std::string LEDSymbolGlyphCache::key(const LEDSymbolDefinition& definition, double width, double height) {
  std::string key;
  appendPart(key, definition.id);
  appendPart(key, definition.contentHash().value_or("unhashed"));
  const DanmakuFrameEdgeInsets& insets = definition.opticalInsets;
  for (const double number : {insets.top, insets.left, insets.bottom, insets.right, width, height})
    appendPart(key, numberText(number));
  return key;
}

std::shared_ptr<const LEDSymbolGlyphMask> LEDSymbolGlyphCache::mask(const LEDSymbolDefinition& definition, double width,
                                                                    double height) {
  const std::string requestKey = key(definition, width, height);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = index_.find(requestKey); found != index_.end()) {
      // Splicing moves the node to the front without invalidating iterators, so the index stays
      // correct.
      entries_.splice(entries_.begin(), entries_, found->second);
      return found->second->mask;
    }
    // Counts attempts: failed draws and two threads drawing the same key are all included.
    ++drawCount_;
  }
  auto drawn = LEDSymbolGlyphMask::rasterize(definition, width, height);
  // Failures are not stored, so the next request tries again.
  if (!drawn) return nullptr;
  auto mask = std::make_shared<const LEDSymbolGlyphMask>(std::move(*drawn));
  store(requestKey, mask);
  return mask;
}

void LEDSymbolGlyphCache::store(const std::string& key, std::shared_ptr<const LEDSymbolGlyphMask> mask) {
  const std::int64_t cost = mask->cost();
  if (cost > maxBytes_ || maxEntries_ == 0) return;  // would not fit even alone
  const std::lock_guard lock(mutex_);
  if (index_.contains(key)) return;  // another thread drew it meanwhile
  // With a limit of 100 bytes, 90 held and 20 arriving, entries leave from the back until at most
  // 80 remain.
  while (!entries_.empty() && (entries_.size() >= maxEntries_ || totalBytes_ + cost > maxBytes_)) {
    totalBytes_ -= entries_.back().cost;
    // The index entry goes first because its key is read from the list node that is about to be
    // destroyed.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front({key, std::move(mask), cost});
  index_.emplace(key, entries_.begin());
  totalBytes_ += cost;
}

std::uint64_t LEDSymbolGlyphCache::drawCount() const {
  const std::lock_guard lock(mutex_);
  return drawCount_;
}

std::size_t LEDSymbolGlyphCache::entryCount() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

std::int64_t LEDSymbolGlyphCache::totalBytes() const {
  const std::lock_guard lock(mutex_);
  return totalBytes_;
}

}  // namespace lumivane
