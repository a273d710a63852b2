#version 430 core
// How much of each LED cell the message covers: the text mask's ink averaged over the cell's
// whole footprint, and the emoji colours averaged the same way, each in four reads of a
// summed-area table whatever the cell's size. A single tap at the cell's
// centre would light a cell or not depending on where a stroke happens to fall; the area
// average lets the light pass decide from how much ink a cell really holds.

layout(local_size_x = 8, local_size_y = 8) in;

// 0 for a message without emoji: its emoji coverage is zero, and a software rasteriser would
// still fetch the four sums the emoji branch reads.
#ifndef READS_EMOJI_SUMS
#define READS_EMOJI_SUMS 1
#endif

layout(std140, binding = 1) uniform BoardUniforms {
  vec4 viewportAndGrid;  // view width, height (points), columns, rows
  vec4 textRect;         // text texture origin x, y, width, height (points, y down)
  vec4 appearance;
  vec4 spike;
  vec4 tint;
  vec4 ledReserve;
  vec4 secondaryTint;
  vec4 camera;
  vec4 textEffect;
  vec4 boardField;
  vec4 bannerTint;
};

// Summed-area tables of the text mask (see the renderer): the ink (alpha bytes) and the emoji
// colours (premultiplied bytes), each entry the sum over the pixels above and left of it,
// itself included. Sums wrap modulo 2^32; differences over a cell stay exact.
layout(binding = 0) uniform usampler2D inkSums;
layout(binding = 1) uniform usampler2D emojiSums;

// x: ink 0 ... 1; yzw: the colour the ink owns, or -1 where it owns none (plain text never does)
layout(rgba16f, binding = 4) writeonly uniform image2D inkCoverage;
layout(rgba16f, binding = 5) writeonly uniform image2D emojiCoverage;  // premultiplied mean colour

// The sums over pixels [0, corner) of a table: zero where the corner is at the edge.
uvec4 sumsBefore(usampler2D sums, ivec2 corner) {
  if (corner.x <= 0 || corner.y <= 0) return uvec4(0u);
  return texelFetch(sums, corner - 1, 0);
}

// The sums over the pixels of [low, high).
uvec4 boxSums(usampler2D sums, ivec2 low, ivec2 high) {
  return sumsBefore(sums, high) - sumsBefore(sums, ivec2(low.x, high.y)) - sumsBefore(sums, ivec2(high.x, low.y)) +
         sumsBefore(sums, low);
}

void main() {
  ivec2 grid = max(ivec2(viewportAndGrid.zw), ivec2(1));
  ivec2 cell = ivec2(gl_GlobalInvocationID.xy);
  if (cell.x >= grid.x || cell.y >= grid.y) return;

  vec2 cellSize = max(viewportAndGrid.xy, vec2(1.0)) / vec2(grid);
  ivec2 size = textureSize(inkSums, 0);
  vec2 pixelsPerPoint = vec2(size) / max(textRect.zw, vec2(1e-6));
  // The cell's footprint in whole pixels of the mask. Neighbouring cells round their shared
  // edge alike, so every pixel belongs to exactly one cell.
  ivec2 low = ivec2(round((vec2(cell) * cellSize - textRect.xy) * pixelsPerPoint));
  ivec2 high = ivec2(round((vec2(cell + 1) * cellSize - textRect.xy) * pixelsPerPoint));
  ivec2 clampedLow = clamp(low, ivec2(0), size);
  ivec2 clampedHigh = clamp(high, ivec2(0), size);

  float ink = 0.0;
  vec4 emoji = vec4(0.0);
  if (all(lessThan(clampedLow, clampedHigh))) {
    // Pixels outside the mask hold no ink but still count towards the cell's area.
    float area = 255.0 * float(max(high.x - low.x, 1)) * float(max(high.y - low.y, 1));
    ink = float(boxSums(inkSums, clampedLow, clampedHigh).x) / area;
#if READS_EMOJI_SUMS
    if (textureSize(emojiSums, 0) == size) emoji = vec4(boxSums(emojiSums, clampedLow, clampedHigh)) / area;
#endif
  }
  imageStore(inkCoverage, cell, vec4(min(ink, 1.0), -1.0, -1.0, -1.0));
  imageStore(emojiCoverage, cell, min(emoji, vec4(1.0)));
}
