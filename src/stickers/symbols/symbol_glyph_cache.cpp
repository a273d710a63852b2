/*
 * Serves rasterized symbols from a keyed store: a request is turned into a text key, and a miss is
 * drawn, stored with its byte cost and returned.
 */
#include "stickers/symbols/symbol_glyph_cache.h"

#include "platform/cache_key.h"
#include "stickers/symbols/symbol_definition.h"

namespace lumivane {

SymbolGlyphCache::SymbolGlyphCache(std::size_t maxEntries, std::int64_t maxBytes) : masks_(maxEntries, maxBytes) {}

SymbolGlyphCache& SymbolGlyphCache::shared() {
  static SymbolGlyphCache cache;
  return cache;
}

std::string SymbolGlyphCache::key(const SymbolDefinition& definition, double width, double height) {
  std::string key;
  appendKeyPart(key, definition.id);
  // The hash covers the view box and paths but not the insets, which is why those are added
  // separately. It is recomputed even for a hit.
  appendKeyPart(key, definition.contentHash().value_or("unhashed"));
  const FrameEdgeInsets& insets = definition.opticalInsets;
  for (const double number : {insets.top, insets.left, insets.bottom, insets.right, width, height})
    appendKeyPart(key, keyNumberText(number));
  return key;
}

std::shared_ptr<const SymbolGlyphMask> SymbolGlyphCache::mask(const SymbolDefinition& definition, double width,
                                                              double height) {
  const std::string requestKey = key(definition, width, height);
  if (auto found = masks_.find(requestKey)) return found;
  // Finding and storing are separate steps, so two threads missing the same key may both draw, and
  // both count.
  ++drawCount_;
  auto drawn = SymbolGlyphMask::rasterize(definition, width, height);
  if (!drawn) return nullptr;
  auto mask = std::make_shared<const SymbolGlyphMask>(std::move(*drawn));
  masks_.store(requestKey, mask, mask->cost());
  return mask;
}

}  // namespace lumivane
