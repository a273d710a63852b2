#version 430 core
// The coverage pass of an LED object layer. It writes two pictures of the canvas:
// - the text coverage (every channel the layer's ink, 0 ... 1), which the board averages over
//   each cell to decide which cells light;
// - the ownership: the colour the ink asks for, premultiplied by the ink (rgb), and how much
//   of the pixel's ink owns a colour (a). Ink without a colour of its own (no tint, or the
//   banner's plain text) owns nothing and lights in the board's colour. The board averages
//   the ownership over each cell too, so a lit cell takes the colour of the ink under it.
// Blending is off: a layer replaces the layers beneath it where it has ink, and leaves them
// where it has none.

// PLAIN_LAYER 1 specialises the shader for a layer without a gradient or character-rainbow
// paint whose effect is none, pulse or blink (the same brightness all over the layer): the
// branches it leaves out are never taken for such a layer, so it draws the same and costs less
// on drivers that work out every branch of a fragment.
#ifndef PLAIN_LAYER
#define PLAIN_LAYER 0
#endif

in vec2 vTexCoord;
in vec2 vCanvasFraction;

layout(binding = 8) uniform sampler2D sourceText;
// Per-pixel paint coordinates (r, g: place within the character, b: the character's index,
// a: 1 inside a character), or the text itself when the paint needs none.
layout(binding = 9) uniform sampler2D paintCoordinates;

layout(std140, binding = 8) uniform Tint { vec4 tint; };  // rgb × tint scale; w: 0 none, 1 colour, 2 rainbow, 3 banner
layout(std140, binding = 9) uniform Effect {
  uint effectKind;
  float effectPhase;
  float effectStrength;
  float effectSalt;
};
layout(std140, binding = 10) uniform Paint {
  vec4 paintA;       // gradient: start colour; character rainbow: tint scale, hue phase
  vec4 paintB;       // gradient: end colour
  vec4 paintC;       // x: 1 gradient, 2 character rainbow; y: 1 vertical; z: 1 per character
  vec4 paintBounds;  // the text's ink rectangle in the source, as fractions
};
layout(std140, binding = 11) uniform Opacity { float opacity; };

layout(location = 0) out vec4 textCoverage;
layout(location = 1) out vec4 ownership;

const float kTau = 6.28318530718;

float effectBrightness(vec2 uv) {
  float s = clamp(effectStrength, 0.0, 1.0);
  if (effectKind == 1u) return 1.0 - s * 0.5 * (1.0 - cos(kTau * effectPhase));
  if (effectKind == 2u) return effectPhase < 0.5 ? 1.0 : 1.0 - s;
#if !PLAIN_LAYER
  if (effectKind == 3u) {
    float flicker = fract(sin(dot(floor(uv * 8.0) + effectSalt * 97.0, vec2(12.9898, 78.233)) + floor(effectPhase * 6.0)) * 43758.5453);
    return 1.0 - s * step(0.6, flicker) * 0.8;
  }
  if (effectKind == 4u) {
    float band = exp(-pow((uv.x - (effectPhase * 1.4 - 0.2)) / 0.12, 2.0));
    return 1.0 - s * 0.5 * (1.0 - band);
  }
  if (effectKind == 5u) return 1.0 - s * 0.25 * (1.0 + sin(kTau * (effectPhase + uv.x + effectSalt)));
#endif
  return 1.0;
}

vec3 hueColor(float hue) {
  vec3 k = abs(fract(vec3(hue) + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0;
  return clamp(k, 0.0, 1.0);
}

void main() {
  if (any(lessThan(vTexCoord, vec2(0.0))) || any(greaterThan(vTexCoord, vec2(1.0)))) discard;
  float ink = texture(sourceText, vTexCoord).a * clamp(opacity, 0.0, 1.0) * effectBrightness(vTexCoord);
  if (ink <= 0.0) discard;

  vec3 color = vec3(0.0);
  float owned = 1.0;
#if !PLAIN_LAYER
  int paintKind = int(paintC.x + 0.5);
  if (paintKind == 1) {
    // A gradient across the whole text, or across each character.
    vec2 place;
    if (paintC.z > 0.5) {
      place = texture(paintCoordinates, vTexCoord).rg;
    } else {
      place = (vTexCoord - paintBounds.xy) / max(paintBounds.zw - paintBounds.xy, vec2(1e-6));
    }
    float along = clamp(paintC.y > 0.5 ? place.y : place.x, 0.0, 1.0);
    color = mix(paintA.rgb, paintB.rgb, along);
  } else if (paintKind == 2) {
    // Every character its own hue, stepping round the colour wheel from the phase.
    float character = texture(paintCoordinates, vTexCoord).b;
    color = hueColor(paintA.y + character * 0.13) * paintA.x;
  } else
#endif
  if (tint.w > 0.5 && tint.w < 1.5) {
    color = tint.rgb;
  } else if (tint.w > 1.5 && tint.w < 2.5) {
    // The board's own rainbow, which runs along the canvas; the tint lanes carry minus the
    // tint scale.
    color = hueColor(paintA.y + vCanvasFraction.x * 0.75 + vCanvasFraction.y * 0.12) * -tint.r;
  } else {
    owned = 0.0;
  }
  textCoverage = vec4(ink);
  ownership = vec4(color * ink, ink) * owned;
}
