#version 430 core
// The colour pass of an LED object layer: the source's colour pixels (emoji, images,
// stickers; premultiplied) at the layer's opacity and motion effect. Blending is off, so the
// layer replaces what lies under it wherever it has colour; transparent pixels leave the
// layers beneath alone.

in vec2 vTexCoord;
in vec2 vCanvasFraction;

layout(binding = 8) uniform sampler2D sourceColor;
layout(std140, binding = 8) uniform Effect {
  uint effectKind;  // 0 none, pulse 1, blink 2, twinkle 3, sweep 4, shimmer 5
  float effectPhase;
  float effectStrength;
  float effectSalt;
};
layout(std140, binding = 9) uniform Opacity { float opacity; };

layout(location = 0) out vec4 fragColor;

const float kTau = 6.28318530718;

float effectBrightness(vec2 uv) {
  float s = clamp(effectStrength, 0.0, 1.0);
  if (effectKind == 1u) return 1.0 - s * 0.5 * (1.0 - cos(kTau * effectPhase));
  if (effectKind == 2u) return effectPhase < 0.5 ? 1.0 : 1.0 - s;
  if (effectKind == 3u) {
    float flicker = fract(sin(dot(floor(uv * 8.0) + effectSalt * 97.0, vec2(12.9898, 78.233)) + floor(effectPhase * 6.0)) * 43758.5453);
    return 1.0 - s * step(0.6, flicker) * 0.8;
  }
  if (effectKind == 4u) {
    float band = exp(-pow((uv.x - (effectPhase * 1.4 - 0.2)) / 0.12, 2.0));
    return 1.0 - s * 0.5 * (1.0 - band);
  }
  if (effectKind == 5u) return 1.0 - s * 0.25 * (1.0 + sin(kTau * (effectPhase + uv.x + effectSalt)));
  return 1.0;
}

void main() {
  if (any(lessThan(vTexCoord, vec2(0.0))) || any(greaterThan(vTexCoord, vec2(1.0)))) discard;
  vec4 color = texture(sourceColor, vTexCoord) * clamp(opacity, 0.0, 1.0) * effectBrightness(vTexCoord);
  if (color.a <= 0.0) discard;
  fragColor = color;
}
