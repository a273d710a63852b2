#pragma once

#include <string>

namespace lumivane::testing {

// One triangle covering the whole target.
inline const std::string kFullTargetVertexSource = R"(#version 430 core
void main() {
  const vec2 corners[3] = vec2[](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
  gl_Position = vec4(corners[gl_VertexID], 0, 1);
}
)";

}  // namespace lumivane::testing
