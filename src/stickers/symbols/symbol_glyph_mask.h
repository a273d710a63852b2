#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <optional>

namespace lumivane {

struct SymbolDefinition;

// A symbol's glyph as white coverage, in the byte form of the board's text masks: rows of
// 4 × width bytes, top row first, each pixel blue, green, red, alpha premultiplied, so all four
// bytes hold the coverage. A glyph has no emoji: `emojiPixels` is as long and all zero.
struct SymbolGlyphMask {
  QByteArray pixels;
  QByteArray emojiPixels;
  QSize size;
  std::int64_t bytesPerRow = 0;

  // What a cache counts for it: the bytes of both bitmaps.
  std::int64_t cost() const { return pixels.size() + emojiPixels.size(); }

  // The definition's paths filled opaque white (each by its rule), the content rectangle
  // centred and fitted into a bitmap of `rasterSize` of the target. None when the definition
  // has no paths or one does not read, the target is not finite and positive, the view box has
  // no area, or a side would exceed 16384 pixels. Pure; safe on any thread.
  static std::optional<SymbolGlyphMask> rasterize(const SymbolDefinition& definition, double width, double height);

  friend bool operator==(const SymbolGlyphMask&, const SymbolGlyphMask&) = default;
};

}  // namespace lumivane
