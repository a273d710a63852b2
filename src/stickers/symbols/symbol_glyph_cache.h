#pragma once

#include "platform/shared_lru_cache.h"
#include "stickers/symbols/symbol_glyph_mask.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace lumivane {

struct SymbolDefinition;

// Symbol glyph masks kept by definition and target size, so that a scene redrawn many times a
// second draws each glyph once. Least recently used entries leave when a new one would exceed
// the entry count or the byte total (the bytes of both bitmaps). Safe on any thread; masks are
// drawn outside the lock.
class SymbolGlyphCache {
 public:
  static constexpr std::size_t kDefaultMaxEntries = 64;
  static constexpr std::int64_t kDefaultMaxBytes = 32 * 1024 * 1024;

  explicit SymbolGlyphCache(std::size_t maxEntries = kDefaultMaxEntries, std::int64_t maxBytes = kDefaultMaxBytes);

  // The one cache of the process, created on first use.
  static SymbolGlyphCache& shared();

  // The glyph of `definition` for a target of `width` × `height` pixels: the stored one, or
  // one drawn now and stored. Null when no mask can be drawn; nothing is stored then, so the
  // next request tries again.
  std::shared_ptr<const SymbolGlyphMask> mask(const SymbolDefinition& definition, double width, double height);

  // The key of a request: the id, the content hash (or "unhashed"), the four insets and the
  // target size, each as its UTF-8 byte count, ":" and itself. Numbers are their shortest
  // round-trip text, whole numbers with ".0".
  static std::string key(const SymbolDefinition& definition, double width, double height);

  // How many masks this cache has drawn, stored or not.
  std::uint64_t drawCount() const { return drawCount_; }
  std::size_t entryCount() const { return masks_.entryCount(); }
  std::int64_t totalBytes() const { return masks_.totalBytes(); }

 private:
  SharedLRUCache<SymbolGlyphMask> masks_;
  std::atomic<std::uint64_t> drawCount_ = 0;
};

}  // namespace lumivane
