#pragma once

#include "platform/shared_lru_cache.h"
#include "text/font_selection.h"
#include "text/text_mask.h"
#include "text/text_object_layout.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumivane {

// Text masks of object scenes, shared by every board of the process and keyed by text, field,
// font and scales, so a text shown on several boards, or by several objects, is set once. The
// least recently used entries leave when a new one would exceed the entry count or the bytes of
// mask data. Safe on any thread; text is rasterised outside the lock.
class ObjectGlyphSourceCache {
 public:
  static constexpr std::size_t kDefaultMaxEntries = 64;
  static constexpr std::int64_t kDefaultMaxBytes = 32 * 1024 * 1024;  // bounds the memory of many large texts

  explicit ObjectGlyphSourceCache(std::size_t maxEntries = kDefaultMaxEntries,
                                  std::int64_t maxBytes = kDefaultMaxBytes);

  // The one cache of the process, created on first use.
  static ObjectGlyphSourceCache& shared();

  // The mask of `text` in `font` for a field of `fieldWidth` × `fieldHeight` pixels: the stored
  // one, or one drawn now and stored. Without layout rows the text is fitted to the field
  // (shrinking to fit, with paint clusters); with rows it is set in columns at
  // max(18 × pixel scale, 0.6 × field height × text scale) points. The layout's mirroring plays
  // no part: the compositor mirrors the quad. Null for an empty text or a failed drawing;
  // nothing is stored then.
  std::shared_ptr<const TextMask> mask(const QString& text, const FontSelection& font,
                                       const std::optional<TextObjectLayout>& layout, double fieldWidth,
                                       double fieldHeight, double textScale, double pixelScale);

  // Each part as its UTF-8 byte count, ":" and itself: the text, the field width and height,
  // the font's id, face name, variant, revision and vertical support, the text and pixel
  // scales, the rows ("0" without), then the font's system weight (empty when absent), its
  // monospaced digits and its frozen face (empty when none), which all change the drawing.
  // Numbers are their shortest round-trip text, whole numbers with ".0".
  static std::string key(const QString& text, const FontSelection& font, const std::optional<TextObjectLayout>& layout,
                         double fieldWidth, double fieldHeight, double textScale, double pixelScale);

  // The bytes a mask counts for: its pixels, emoji pixels and paint identifiers.
  static std::int64_t cost(const TextMask& mask);

  // How many masks this cache has drawn, stored or not.
  std::uint64_t drawCount() const { return drawCount_; }
  std::size_t entryCount() const { return masks_.entryCount(); }
  std::int64_t totalBytes() const { return masks_.totalBytes(); }

 private:
  SharedLRUCache<TextMask> masks_;
  std::atomic<std::uint64_t> drawCount_ = 0;
};

}  // namespace lumivane
