#version 430 core
// How much of each LED cell composed layers cover, and in which colour: the composed text
// coverage, emoji colours and ink ownership averaged over the cell's footprint. The canvas
// changes every frame a layer moves, so there are no summed-area tables to read: the cell is
// sampled on a grid of at most kMaxTapsPerSide × kMaxTapsPerSide bilinear taps spread over
// its footprint, which holds the cost per cell whatever the canvas's size.

layout(local_size_x = 8, local_size_y = 8) in;

layout(std140, binding = 1) uniform BoardUniforms {
  vec4 viewportAndGrid;  // view width, height (points), columns, rows
  vec4 textRect;         // composed canvas origin x, y, width, height (points, y down)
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

layout(binding = 0) uniform sampler2D composedText;   // ink in every channel
layout(binding = 1) uniform sampler2D composedEmoji;  // premultiplied colour
layout(binding = 3) uniform sampler2D ownership;      // premultiplied owned colour, owned ink

// x: ink 0 ... 1; yzw: the colour the cell's ink owns, or -1 where it owns none
layout(rgba16f, binding = 4) writeonly uniform image2D inkCoverage;
layout(rgba16f, binding = 5) writeonly uniform image2D emojiCoverage;  // premultiplied mean colour

const int kMaxTapsPerSide = 8;
// Owned ink below this share of the cell's ink leaves the cell to the board's colour.
const float kOwnedShare = 0.25;

void main() {
  ivec2 grid = max(ivec2(viewportAndGrid.zw), ivec2(1));
  ivec2 cell = ivec2(gl_GlobalInvocationID.xy);
  if (cell.x >= grid.x || cell.y >= grid.y) return;

  vec2 cellSize = max(viewportAndGrid.xy, vec2(1.0)) / vec2(grid);
  vec2 canvasSize = max(textRect.zw, vec2(1e-6));
  // The cell's footprint as texture coordinates of the canvas.
  vec2 low = (vec2(cell) * cellSize - textRect.xy) / canvasSize;
  vec2 high = (vec2(cell + 1) * cellSize - textRect.xy) / canvasSize;
  vec2 footprintPixels = (high - low) * vec2(textureSize(composedText, 0));
  ivec2 taps = clamp(ivec2(ceil(footprintPixels)), ivec2(1), ivec2(kMaxTapsPerSide));

  float ink = 0.0;
  vec4 emoji = vec4(0.0);
  vec4 owned = vec4(0.0);
  for (int y = 0; y < taps.y; ++y) {
    for (int x = 0; x < taps.x; ++x) {
      vec2 at = mix(low, high, (vec2(x, y) + 0.5) / vec2(taps));
      ink += textureLod(composedText, at, 0.0).a;
      emoji += textureLod(composedEmoji, at, 0.0);
      owned += textureLod(ownership, at, 0.0);
    }
  }
  float count = float(taps.x * taps.y);
  ink /= count;
  emoji /= count;
  vec3 color = owned.a > kOwnedShare * max(ink * count, 1e-6) ? owned.rgb / owned.a : vec3(-1.0);
  imageStore(inkCoverage, cell, vec4(min(ink, 1.0), color));
  imageStore(emojiCoverage, cell, min(emoji, vec4(1.0)));
}
