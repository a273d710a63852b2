#version 430 core
// One frame of a vector layer: its coverage mask, which spans the view box in the layer's own
// space, filled with the layer's paint. Output is premultiplied, blended over the layers below.

layout(std140, binding = 8) uniform StickerLayerUniforms {
  vec2 viewBoxOrigin;
  vec2 viewBoxSize;
  vec4 color;               // the layer's solid paint; white for rainbow or no paint
  vec2 inverseRow0;         // view box -> layer space: x = dot(row0, p) + translation.x
  vec2 inverseRow1;
  vec2 inverseTranslation;
  float opacity;
  float intensity;          // the layer's intensity times its palette intensity
  uint rainbow;
  uint gridColumns;
  uint gridRows;
  uint reserved;
} layer;

layout(binding = 8) uniform sampler2D coverageMask;  // one byte per pixel, filtered linearly

in vec2 targetPosition;
out vec4 fragColor;

vec3 rainbowColor(float hue) {
  vec3 k = clamp(abs(fract(hue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return k;
}

void main() {
  vec2 viewBoxPoint = layer.viewBoxOrigin + targetPosition * layer.viewBoxSize;
  vec2 layerPoint = vec2(dot(layer.inverseRow0, viewBoxPoint), dot(layer.inverseRow1, viewBoxPoint)) +
                    layer.inverseTranslation;
  vec2 maskPosition = (layerPoint - layer.viewBoxOrigin) / layer.viewBoxSize;
  // Nothing of the layer lies outside the view box it was drawn over.
  if (any(lessThan(maskPosition, vec2(0.0))) || any(greaterThan(maskPosition, vec2(1.0)))) {
    fragColor = vec4(0.0);
    return;
  }
  float coverage = texture(coverageMask, maskPosition).r;
  vec3 rgb = layer.rainbow != 0u ? rainbowColor(maskPosition.x) : layer.color.rgb;
  float alpha = clamp(coverage * layer.color.a * layer.opacity, 0.0, 1.0);
  fragColor = vec4(clamp(rgb * layer.intensity, 0.0, 1.0) * alpha, alpha);
}
