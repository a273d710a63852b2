#version 430 core
// The lamp pass: one triangle covering the board. Each pixel learns where it lies on the view
// in points (y down), from which the fragment stage finds its cell and its place in the lamp.
// The grid's measures are the same for every pixel: they are worked out here, once per vertex,
// and reach the fragment stage flat, bit for bit as that stage would have computed them.

layout(std140, binding = 1) uniform BoardUniforms {
  vec4 viewportAndGrid;  // view width, height (points), columns, rows
  vec4 textRect;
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

out vec2 vPoint;
flat out ivec2 vGrid;        // columns, rows
flat out vec3 vCellSize;     // cell width, height (points), the shorter of the two
flat out float vMirrorWidth; // the view's width when mirrored, else 0

void main() {
  // Corners (0, 0), (2, 0), (0, 2): the triangle's inside covers clip space -1 ... 1.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  // Clip y = +1 is the top of the view, point y = 0.
  vec2 view = max(viewportAndGrid.xy, vec2(1.0));
  vPoint = vec2(corner.x, 1.0 - corner.y) * view;
  vGrid = max(ivec2(viewportAndGrid.zw), ivec2(1));
  vec2 cellSize = view / vec2(vGrid);
  vCellSize = vec3(cellSize, min(cellSize.x, cellSize.y));
  vMirrorWidth = camera.y > 0.5 ? view.x : 0.0;
}
