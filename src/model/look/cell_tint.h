#pragma once

#include "model/look/glyph_color.h"

#include <cstdint>

namespace lumivane {

// Per-cell colour word of the LED grid: 0 keeps the board's colour, 0x01RRGGBB lights the
// cell in that colour, 0x02000000 lights it in the rainbow; the comment ink marks banner cells
// with 0x03RRGGBB (banner text, drawn like a colour) and 0x03000000 (the banner's band).
using CellTint = std::uint32_t;
inline constexpr CellTint kCellTintNone = 0;
inline constexpr CellTint kCellTintRainbow = 0x02000000;
inline constexpr CellTint kCellTintColorTag = 0x01000000;
inline constexpr CellTint kCellTintCommentBandTag = 0x03000000;

// Packs a float RGB colour (channels clamped to 0...1, rounded half away from zero);
// never gives "no tint" or the rainbow. Channels must be finite.
CellTint packCellTint(Float3 rgb);

// Standard HSV to RGB; each input in 0...1.
Float3 hsbToRGB(float hue, float saturation, float brightness);

}  // namespace lumivane
