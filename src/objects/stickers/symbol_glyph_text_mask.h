#pragma once

#include "stickers/symbols/symbol_glyph_mask.h"
#include "text/text_mask.h"

#include <memory>

namespace lumivane {

// A symbol's glyph in the byte form of a text mask, without paint data, so the compositor draws
// it as it draws text. Shared by object scenes and recipes.
std::shared_ptr<const TextMask> symbolGlyphTextMask(const SymbolGlyphMask& glyph);

}  // namespace lumivane
