#version 430 core
// Shows the board's half-float drawable on an 8-bit view. Light brighter than the display can
// show is clamped: there is no extended-range output to keep it for.
layout(binding = 8) uniform sampler2D board;
in vec2 uv;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = clamp(textureLod(board, uv, 0.0), 0.0, 1.0); }
