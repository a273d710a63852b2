#pragma once

// The trivial full-screen pass the board benchmarks measure against: one quad over the whole
// target, drawing a texture of the target's size.

namespace lumivane::bench {

inline constexpr const char* kTrivialQuadVertex = R"(#version 430 core
out vec2 uv;
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  uv = corners[gl_VertexID];
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kTrivialQuadFragment = R"(#version 430 core
layout(binding = 8) uniform sampler2D image;
in vec2 uv;
out vec4 color;
void main() { color = texture(image, uv); }
)";

}  // namespace lumivane::bench
