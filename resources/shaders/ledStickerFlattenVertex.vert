#version 430 core
// Two triangles over the whole sticker target. The fragment stages place each pixel in the
// view box from targetPosition: (0, 0) at the top-left corner, the view box's minimum x and y.
out vec2 targetPosition;
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  vec2 corner = corners[gl_VertexID];
  targetPosition = corner;
  // Clip-space y = +1 is the target's top row.
  gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
}
