#version 430 core
// One LED object layer as a posed quad: six vertices (two triangles) centred on the layer's
// place on the canvas, scaled, rotated about its centre and, when mirrored, sampled back to
// front. Positions are canvas pixels, y down; clip y = +1 is the canvas's top row.

layout(std140, binding = 0) uniform Quad {
  vec4 centerAndSize;        // centre x, y; width, height (pixels, scale applied)
  vec4 rotationAndCanvas;    // rotation (radians), canvas width, height, mirrored (1 or 0)
};

out vec2 vTexCoord;        // in the source raster, 0 ... 1 from its top-left
out vec2 vCanvasFraction;  // where the fragment lies on the canvas, 0 ... 1 from the top-left

const vec2 kCorners[6] = vec2[6](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(-0.5, 0.5),
                                 vec2(-0.5, 0.5), vec2(0.5, -0.5), vec2(0.5, 0.5));

void main() {
  vec2 corner = kCorners[gl_VertexID % 6];
  float angle = rotationAndCanvas.x;
  vec2 canvas = max(rotationAndCanvas.yz, vec2(1.0));
  vec2 offset = corner * centerAndSize.zw;
  vec2 rotated = vec2(offset.x * cos(angle) - offset.y * sin(angle), offset.x * sin(angle) + offset.y * cos(angle));
  vec2 position = centerAndSize.xy + rotated;
  vCanvasFraction = position / canvas;
  vTexCoord = corner + 0.5;
  if (rotationAndCanvas.w > 0.5) vTexCoord.x = 1.0 - vTexCoord.x;
  gl_Position = vec4(vCanvasFraction.x * 2.0 - 1.0, 1.0 - vCanvasFraction.y * 2.0, 0.0, 1.0);
}
