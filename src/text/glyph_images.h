#pragma once

#include "text/text_layout.h"

#include <QRectF>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumivane {

// Glyphs drawn by FreeType, remembered per thread (FreeType objects belong to one thread, and
// a thread keeps setting the same few texts), so nothing here takes a lock.

// Glyph positions are kept to a quarter pixel: a glyph is drawn once per quarter-pixel offset.
inline constexpr int kGlyphSubpixelSteps = 4;

enum class GlyphRendering {
  antialiased,  // 8-bit coverage; colour glyphs in their colours
  aliased,      // coverage of 0 or 255, for maps whose pixel values must stay exact
};

// A glyph as pixels, placed relative to the whole pixel its origin falls in.
struct GlyphImage {
  int left = 0;  // offset of the image's top-left pixel from the origin's pixel, x right, y down
  int top = 0;
  int width = 0;
  int height = 0;
  bool color = false;  // 4 bytes per pixel, blue, green, red, alpha premultiplied; else 1 byte of coverage
  std::vector<std::uint8_t> pixels;
};

struct GlyphRequest {
  std::uint32_t glyphId = 0;
  int subpixelX = 0;  // 0 to kGlyphSubpixelSteps - 1: the origin's offset into its pixel
  int subpixelY = 0;
};

// The images of `requests`, all in `face`; an entry is null when its glyph cannot be drawn or
// draws nothing. Images stay valid as long as the caller holds them.
std::vector<std::shared_ptr<const GlyphImage>> glyphImages(const TextLayout::Face& face, GlyphRendering rendering,
                                                           std::span<const GlyphRequest> requests);

// The bounding boxes of glyphs in `face`, relative to their origins, in points with y down;
// empty rectangles for glyphs without ink (spaces) or that cannot be loaded.
std::vector<QRectF> glyphBounds(const TextLayout::Face& face, std::span<const std::uint32_t> glyphIds);

}  // namespace lumivane
