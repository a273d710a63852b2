/*
 * Carries a glyph's pixels, size and row stride into a new text mask, leaving other fields at
 * their defaults.
 */
#include "objects/stickers/symbol_glyph_text_mask.h"

namespace lumivane {

std::shared_ptr<const TextMask> symbolGlyphTextMask(const SymbolGlyphMask& glyph) {
  auto mask = std::make_shared<TextMask>();
  mask->pixels = glyph.pixels;
  mask->emojiPixels = glyph.emojiPixels;
  mask->size = glyph.size;
  mask->bytesPerRow = glyph.bytesPerRow;
  return mask;
}

}  // namespace lumivane
