#pragma once

#include "model/look/glyph_color.h"
#include "model/sign/sign_enums.h"

namespace lumivane {

// The text's brightness factor (0...1) under an effect at a time in seconds. Only blink (lit
// for the first half of every second) and fade (a 2.2-second breath) change it; the other
// effects animate in the shaders. Reduce motion, no effect, or a time that is not finite give 1.
float textEffectBrightness(bool reduceMotion, TextEffect effect, double timeSeconds);

// The effect lane of the board uniforms: (brightness, effect number, contrast weight, 0). The
// contrast weight is 1 for near-black text (relative luminance below 0.05) and 0.35 otherwise.
// No effect, or reduce motion, give (1, 0, 0, 0).
Float4 textEffectShaderParameters(bool reduceMotion, TextEffect effect, double timeSeconds, Float3 textColor);

}  // namespace lumivane
