#version 430 core
// Per-pixel paint coordinates of a text mask, one thread per pixel: where the pixel lies in its
// glyph cluster's ink rectangle (0...1 on each axis, from the pixel centre), the cluster's
// index, and 1 in alpha; all zero for a pixel of no cluster. Per-character paints read it.

layout(local_size_x = GROUP_WIDTH, local_size_y = GROUP_HEIGHT) in;

struct PaintCluster {
  vec4 bounds;  // min x, min y, max x, max y as fractions of the mask, origin top-left
  vec4 info;    // index, 0, 0, 0
};
layout(std430, binding = 0) readonly buffer Clusters { PaintCluster clusters[]; };
layout(std140, binding = 1) uniform ClusterCount { uint clusterCount; };

layout(rgba16f, binding = 0) writeonly uniform image2D coordinates;
// Identifier k (red byte + 256 × green byte) is cluster k − 1; 0 is none.
layout(binding = 1) uniform sampler2D identifiers;

void main() {
  ivec2 size = imageSize(coordinates);
  ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
  if (pixel.x >= size.x || pixel.y >= size.y) return;
  vec4 idBytes = texelFetch(identifiers, pixel, 0) * 255.0;
  uint identifier = uint(idBytes.r + 0.5) + 256u * uint(idBytes.g + 0.5);
  if (identifier == 0u || identifier > clusterCount) {
    imageStore(coordinates, pixel, vec4(0.0));
    return;
  }
  PaintCluster cluster = clusters[identifier - 1u];
  vec2 position = (vec2(pixel) + 0.5) / vec2(size);
  vec2 extent = max(cluster.bounds.zw - cluster.bounds.xy, vec2(1e-6));
  vec2 local = clamp((position - cluster.bounds.xy) / extent, 0.0, 1.0);
  imageStore(coordinates, pixel, vec4(local, cluster.info.x, 1.0));
}
