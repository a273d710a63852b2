#version 430 core
// Ownership of a mask drawn in one colour: where the mask has ink, the tint owns it
// (premultiplied colour, ink in alpha), so the board lights that ink in the tint. A layer
// without a tint of its own (no tint, rainbow, the banner) owns nothing and keeps the board's
// colouring.

in vec2 vTexCoord;
in vec2 vCanvasFraction;

layout(binding = 8) uniform sampler2D mask;
layout(std140, binding = 8) uniform Tint { vec4 tintPacking; };  // red, green, blue, code (1: a colour)
layout(std140, binding = 9) uniform SymbolEffect { vec4 symbolEffect; };

out vec4 ownership;

void main() {
  float ink = texture(mask, vTexCoord).a;
  bool ownsColour = abs(tintPacking.w - 1.0) < 0.5;
  ownership = ownsColour ? vec4(tintPacking.rgb * ink, ink) : vec4(0.0);
}
