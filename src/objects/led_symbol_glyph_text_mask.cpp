/*
 * Carries a symbol glyph's pixel buffers, size and row stride over into a new shared text mask,
 * leaving other fields at their defaults.
 */
#include "objects/led_symbol_glyph_text_mask.h"

namespace lumivane {

std::shared_ptr<const DanmakuTextMask> symbolGlyphTextMask(const LEDSymbolGlyphMask& glyph) {
  auto mask = std::make_shared<DanmakuTextMask>();
  mask->pixels = glyph.pixels;
  mask->emojiPixels = glyph.emojiPixels;
  mask->size = glyph.size;
  mask->bytesPerRow = glyph.bytesPerRow;
  return mask;
}

}  // namespace lumivane
