#version 430 core
// One frame of an indexed layer: a grid of palette indexes spanning the view box in the layer's
// own space, each cell coloured by its slot of the evaluated palette (255, or an index past the
// table, names no slot and stays clear). Output is premultiplied, blended over the layers below.

layout(std140, binding = 8) uniform StickerLayerUniforms {
  vec2 viewBoxOrigin;
  vec2 viewBoxSize;
  vec4 color;
  vec2 inverseRow0;
  vec2 inverseRow1;
  vec2 inverseTranslation;
  float opacity;
  float intensity;
  uint rainbow;
  uint gridColumns;
  uint gridRows;
  uint reserved;
} layer;

struct SlotEntry {
  vec4 paint;              // solid colour; white for rainbow
  float paletteIntensity;
  uint flags;              // 1: rainbow
  vec2 reserved;
};
layout(std430, binding = 9) readonly buffer SlotTable { SlotEntry slotEntries[]; };

// Integer cells are read with texelFetch: no filter applies to them.
layout(binding = 8) uniform usampler2D indexGrid;

in vec2 targetPosition;
out vec4 fragColor;

vec3 rainbowColor(float hue) {
  return clamp(abs(fract(hue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
}

void main() {
  fragColor = vec4(0.0);
  vec2 viewBoxPoint = layer.viewBoxOrigin + targetPosition * layer.viewBoxSize;
  vec2 layerPoint = vec2(dot(layer.inverseRow0, viewBoxPoint), dot(layer.inverseRow1, viewBoxPoint)) +
                    layer.inverseTranslation;
  vec2 gridPosition = (layerPoint - layer.viewBoxOrigin) / layer.viewBoxSize;
  if (any(lessThan(gridPosition, vec2(0.0))) || any(greaterThanEqual(gridPosition, vec2(1.0)))) return;
  ivec2 gridSize = ivec2(max(layer.gridColumns, 1u), max(layer.gridRows, 1u));
  ivec2 cell = clamp(ivec2(floor(gridPosition * vec2(gridSize))), ivec2(0), gridSize - 1);
  uint slot = texelFetch(indexGrid, cell, 0).r;
  if (slot == 255u || slot >= uint(slotEntries.length())) return;
  SlotEntry entry = slotEntries[slot];
  vec3 rgb = (entry.flags & 1u) != 0u ? rainbowColor(gridPosition.x) : entry.paint.rgb;
  rgb *= layer.color.rgb * entry.paletteIntensity * layer.intensity;
  float alpha = clamp(entry.paint.a * layer.color.a * layer.opacity, 0.0, 1.0);
  fragColor = vec4(clamp(rgb, 0.0, 1.0) * alpha, alpha);
}
