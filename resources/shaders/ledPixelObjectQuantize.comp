#version 430 core
// A generated image quantised onto LED cells, one thread per cell. Nearest takes the source
// pixel under the cell's centre. Area averaging averages the cell's part of the image in linear
// light (sRGB decoded, averaged with alpha weights, encoded again), from at most
// kMaxTapsPerAxis × kMaxTapsPerAxis bilinear taps spread over the cell, so a cell's cost does
// not grow with the image. Colours are premultiplied on both sides.

layout(local_size_x = GROUP_WIDTH, local_size_y = GROUP_HEIGHT) in;

layout(std140, binding = 0) uniform SamplingMode { uint nearestSample; };

layout(binding = 0) uniform sampler2D source;
layout(rgba8, binding = 1) writeonly uniform image2D cells;

const int kMaxTapsPerAxis = 16;

vec3 decodeSRGB(vec3 c) {
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), greaterThan(c, vec3(0.04045)));
}

vec3 encodeSRGB(vec3 c) {
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, greaterThan(c, vec3(0.0031308)));
}

// A pixel as linear premultiplied colour and its alpha.
vec4 linearPixel(ivec2 pixel, ivec2 size) {
  vec4 c = texelFetch(source, clamp(pixel, ivec2(0), size - 1), 0);
  if (c.a <= 0.0) return vec4(0.0);
  return vec4(decodeSRGB(clamp(c.rgb / c.a, 0.0, 1.0)) * c.a, c.a);
}

// Bilinear in linear light at a point in pixel units (pixel centres at half units).
vec4 linearTap(vec2 point, ivec2 size) {
  vec2 p = point - 0.5;
  ivec2 base = ivec2(floor(p));
  vec2 f = p - vec2(base);
  vec4 top = mix(linearPixel(base, size), linearPixel(base + ivec2(1, 0), size), f.x);
  vec4 bottom = mix(linearPixel(base + ivec2(0, 1), size), linearPixel(base + ivec2(1, 1), size), f.x);
  return mix(top, bottom, f.y);
}

void main() {
  ivec2 grid = imageSize(cells);
  ivec2 cell = ivec2(gl_GlobalInvocationID.xy);
  if (cell.x >= grid.x || cell.y >= grid.y) return;
  ivec2 size = textureSize(source, 0);
  vec2 pixelsPerCell = vec2(size) / vec2(grid);

  if (nearestSample != 0u) {
    ivec2 pixel = ivec2(floor((vec2(cell) + 0.5) * pixelsPerCell));
    imageStore(cells, cell, texelFetch(source, clamp(pixel, ivec2(0), size - 1), 0));
    return;
  }

  ivec2 taps = clamp(ivec2(ceil(pixelsPerCell - 1e-4)), ivec2(1), ivec2(kMaxTapsPerAxis));
  vec2 origin = vec2(cell) * pixelsPerCell;
  vec2 step = pixelsPerCell / vec2(taps);
  vec4 sum = vec4(0.0);
  for (int y = 0; y < taps.y; ++y) {
    for (int x = 0; x < taps.x; ++x) sum += linearTap(origin + (vec2(x, y) + 0.5) * step, size);
  }
  vec4 mean = sum / float(taps.x * taps.y);
  if (mean.a <= 0.0) {
    imageStore(cells, cell, vec4(0.0));
    return;
  }
  vec3 color = encodeSRGB(clamp(mean.rgb / mean.a, 0.0, 1.0));
  imageStore(cells, cell, vec4(color * mean.a, mean.a));
}
