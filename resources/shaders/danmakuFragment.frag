#version 430 core
// The lamp of every LED cell, drawn around the light the cell pass decided. Each pixel finds its
// cell and its place in it; each material is a signed-distance shape with its housing, an
// unlit look that stays faintly visible, an emitting surface and a glow that falls off inside
// the cell. Output is premultiplied; the glow adds light without covering what lies below.

#ifndef MATERIAL_SHADER_INDEX
#define MATERIAL_SHADER_INDEX 0
#endif

// The vertex stage's block, bound again for this stage (its own name and instance, since GL
// links blocks of one name across stages into one).
layout(std140, binding = 8) uniform FragmentBoardUniforms {
  vec4 viewportAndGrid;
  vec4 textRect;
  vec4 appearance;  // hue phase, rainbow, material shader index, t mod 120
  vec4 spike;
  vec4 tint;        // board tint rgb, camera-safe
  vec4 ledReserve;
  vec4 secondaryTint;
  vec4 camera;      // mosaic on, mirrored, transparent housing
  vec4 textEffect;
  vec4 boardField;
  vec4 bannerTint;
} board;

layout(binding = 8) uniform sampler2D cellLightTexture;     // rgb: colour; a: level
layout(binding = 9) uniform sampler2D cellLampTintTexture;  // the lamp's own colour

in vec2 vPoint;  // points on the view, y down
flat in ivec2 vGrid;        // the grid's measures, from the vertex stage
flat in vec3 vCellSize;
flat in float vMirrorWidth;

// The cell this pixel belongs to.
vec2 cellLocal;   // position in the cell: the shorter side spans -1 ... 1, y down
vec4 cellLight;   // rgb: the colour the cell lights in; a: its level 0 ... 1
vec3 lampTint;    // the colour of the cell's lamp, lit or not (tinted domes)
float cellSeed;   // 0 ... 1, fixed per cell

float hash(uvec2 v) {
  uint h = v.x * 1664525u + v.y * 22695477u + 1013904223u;
  h ^= h >> 16; h *= 2246822519u; h ^= h >> 13; h *= 3266489917u; h ^= h >> 16;
  return float(h & 0xFFFFFFu) / 16777215.0;
}

layout(location = 0) out vec4 fragColor;

// Material shader indexes (the lamp model numbers).
#define CLASSIC 0
#define COMPONENT 1
#define THROUGH_HOLE 2
#define LOUVER_MATRIX 3
#define NIXIE 4
#define WS2812B 5
#define DENSE_SQUARE 6
#define HEART 7
#define STAR 8
#define CIRCLE 9

float coverage(float d, float aa) { return 1.0 - smoothstep(-aa, aa, d); }

float sdCircle(vec2 p, float r) { return length(p) - r; }

float sdRoundBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float dot2(vec2 v) { return dot(v, v); }

// A heart about 1.6 units tall centred on the origin, point down (y down).
float sdHeart(vec2 p) {
  p = vec2(abs(p.x), 0.62 - p.y) / 1.25;
  float d;
  if (p.y + p.x > 1.0) {
    d = sqrt(dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;
  } else {
    d = sqrt(min(dot2(p - vec2(0.0, 1.0)), dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * sign(p.x - p.y);
  }
  return d * 1.25;
}

// A five-pointed star, point up, outer radius r, inner radius r × rf.
float sdStar(vec2 p, float r, float rf) {
  p.y = -p.y;
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

// Lines of a honeycomb mesh: 1 on a line, 0 inside a cell.
float hexMesh(vec2 p, float width) {
  const vec2 s = vec2(1.0, 1.7320508);
  vec2 a = mod(p, s) - s * 0.5;
  vec2 b = mod(p - s * 0.5, s) - s * 0.5;
  vec2 g = dot(a, a) < dot(b, b) ? a : b;
  vec2 q = abs(g);
  float edge = 0.5 - max(dot(q, s * 0.5), q.x);
  return 1.0 - smoothstep(0.0, width, edge);
}

// The lamp over its housing: `housing` (premultiplied) below; the lamp surface covering
// `shape`, unlit `offColor`, lit `litColor` (already scaled by the level); `glow` added on top,
// fading out before the cell's edge so that a lit cell shows no square of light. With a
// transparent housing only the lit surface covers, in proportion to its level.
vec4 lamp(vec4 housing, float shape, vec3 offColor, vec3 litColor, float level, vec3 glow) {
  vec4 c;
  if (board.camera.z > 0.5) {
    c = vec4(litColor * shape, level * shape);
  } else {
    vec3 surface = offColor * (1.0 - level) + litColor;
    c = vec4(surface * shape, shape) + housing * (1.0 - shape);
  }
  c.rgb += glow * (1.0 - smoothstep(0.7, 1.0, max(abs(cellLocal.x), abs(cellLocal.y))));
  return c;
}

// Light whitens towards the centre of a bright lamp.
vec3 hotCore(vec3 color, float level, float core) { return mix(color, vec3(1.0), 0.38 * core * level * level); }

void main() {
  ivec2 grid = vGrid;
  vec2 cellSize = vCellSize.xy;
  float shorterSide = vCellSize.z;
  // Mirrored, the whole picture flips, the lamps' insides too.
  vec2 point = vec2(vMirrorWidth > 0.0 ? vMirrorWidth - vPoint.x : vPoint.x, vPoint.y);
  vec2 place = point / cellSize;
  ivec2 cell = clamp(ivec2(floor(place)), ivec2(0), grid - 1);
  cellLocal = ((place - vec2(cell)) * 2.0 - 1.0) * cellSize / shorterSide;
  cellLight = texelFetch(cellLightTexture, cell, 0);
  lampTint = texelFetch(cellLampTintTexture, cell, 0).rgb;
  cellSeed = hash(uvec2(cell));

  vec2 p = cellLocal;
  // A pixel's width in cell units, from the continuous view position: the cell position jumps
  // at cell edges, where its own derivative would be meaningless.
  float aa = max(fwidth(vPoint.x), fwidth(vPoint.y)) * 2.0 / shorterSide * 0.8 + 1e-4;
  vec3 color = cellLight.rgb;
  float level = clamp(cellLight.a, 0.0, 1.0);
  vec4 result;

#if MATERIAL_SHADER_INDEX == CLASSIC
  // A round lamp in a dark socket, a glass lens catching a small highlight.
  float r = 0.74;
  float d = sdCircle(p, r);
  float shape = coverage(d, aa);
  float socket = coverage(sdCircle(p, 0.9), aa);
  float radial = clamp(length(p) / r, 0.0, 1.0);
  vec3 off = vec3(0.10, 0.10, 0.11) * (1.0 - 0.35 * radial);
  vec3 lit = hotCore(color, level, 1.0 - radial * radial) * level * (0.8 + 0.35 * (1.0 - radial * radial));
  float halo = level * 0.5 * exp(-max(d, 0.0) * 7.0) * (1.0 - shape);
  result = lamp(vec4(vec3(0.03), 1.0) * socket, shape, off, lit, level, color * halo);
  float highlight = coverage(sdCircle(p - vec2(-0.27, -0.3), 0.16), aa * 2.0 + 0.12) * shape;
  result.rgb += vec3(0.16) * highlight;

#elif MATERIAL_SHADER_INDEX == CIRCLE
  // Flat, crisp discs.
  float r = 0.84;
  float d = sdCircle(p, r);
  float shape = coverage(d, aa);
  vec3 lit = color * level;
  float halo = level * 0.18 * exp(-max(d, 0.0) * 12.0) * (1.0 - shape);
  result = lamp(vec4(0.0), shape, vec3(0.075), lit, level, color * halo);

#elif MATERIAL_SHADER_INDEX == DENSE_SQUARE
  // Fine-pitch square pixels with hairline gaps.
  float d = sdRoundBox(p, vec2(0.93), 0.07);
  float shape = coverage(d, aa);
  float flat_ = 0.93 + 0.07 * (1.0 - dot(p, p) * 0.5);
  vec3 lit = color * level * flat_;
  result = lamp(vec4(0.0), shape, vec3(0.055, 0.055, 0.06), lit, level, vec3(0.0));

#elif MATERIAL_SHADER_INDEX == COMPONENT
  // A surface-mount package: a pale square body around a rounded lens with its die.
  float body = coverage(sdRoundBox(p, vec2(0.88), 0.14), aa);
  float lensD = sdRoundBox(p, vec2(0.64), 0.34);
  float shape = coverage(lensD, aa);
  vec3 bodyColor = mix(vec3(0.3, 0.29, 0.27), color * 0.9, 0.5 * level) * (0.75 + 0.5 * level);
  float die = coverage(sdRoundBox(p, vec2(0.14), 0.03), aa);
  vec3 off = mix(vec3(0.19, 0.18, 0.15), vec3(0.05), die);
  float core = exp(-dot(p, p) * 3.0);
  vec3 lit = hotCore(color, level, core) * level * (0.8 + 0.45 * core);
  result = lamp(vec4(bodyColor, 1.0) * body, shape, off, lit, level, vec3(0.0));
  // The package edge catches light.
  float rim = body * (1.0 - coverage(sdRoundBox(p, vec2(0.8), 0.1), aa));
  result.rgb += vec3(0.05) * rim;

#elif MATERIAL_SHADER_INDEX == WS2812B
  // An addressable strip: black tape with copper pads, a white 5050 package, a round lens
  // showing three dies and the driver chip when dark; lit, the whole package floods with light.
  float tape = coverage(abs(p.y) - 0.9, aa);
  vec2 padPoint = vec2(abs(p.x) - 0.82, abs(p.y) - 0.42);
  float pads = coverage(sdRoundBox(padPoint, vec2(0.1, 0.09), 0.02), aa);
  vec4 housing = vec4(vec3(0.025), 1.0) * tape;
  housing = mix(housing, vec4(0.42, 0.28, 0.11, 1.0), pads * tape);
  float package = coverage(sdRoundBox(p, vec2(0.64), 0.05), aa);
  vec3 packageColor = mix(vec3(0.42, 0.41, 0.38), hotCore(color, level, 0.5), 0.75 * level) * (0.85 + 0.5 * level);
  housing = mix(housing, vec4(packageColor, 1.0), package);
  float d = sdCircle(p, 0.52);
  float shape = coverage(d, aa);
  float dies = 0.0;
  for (int i = 0; i < 3; ++i) {
    float angle = 6.2831853 * float(i) / 3.0 - 1.5707963;
    dies += coverage(sdCircle(p - 0.2 * vec2(cos(angle), sin(angle)), 0.07), aa);
  }
  float chip = coverage(sdRoundBox(p - vec2(0.0, 0.3), vec2(0.14, 0.09), 0.02), aa);
  vec3 off = mix(vec3(0.22, 0.22, 0.2), vec3(0.06), clamp(dies + chip, 0.0, 1.0));
  float core = exp(-dot(p, p) * 4.0);
  vec3 lit = hotCore(color, level, core) * level * (0.85 + 0.6 * core);
  float halo = level * 0.3 * exp(-max(sdRoundBox(p, vec2(0.64), 0.05), 0.0) * 8.0) * (1.0 - package);
  result = lamp(housing, shape, off, lit, level, color * halo);

#elif MATERIAL_SHADER_INDEX == HEART
  float d = sdHeart(p * 1.12);
  float shape = coverage(d, aa);
  float core = exp(-dot(p - vec2(0.0, -0.05), p - vec2(0.0, -0.05)) * 2.5);
  vec3 lit = hotCore(color, level, core) * level * (0.8 + 0.35 * core);
  float halo = level * 0.45 * exp(-max(d, 0.0) * 8.0) * (1.0 - shape);
  result = lamp(vec4(0.0), shape, vec3(0.09, 0.085, 0.09), lit, level, color * halo);

#elif MATERIAL_SHADER_INDEX == STAR
  float d = sdStar(p, 0.92, 0.45);
  float shape = coverage(d, aa);
  float core = exp(-dot(p, p) * 3.0);
  vec3 lit = hotCore(color, level, core) * level * (0.8 + 0.4 * core);
  float halo = level * 0.45 * exp(-max(d, 0.0) * 8.0) * (1.0 - shape);
  result = lamp(vec4(0.0), shape, vec3(0.09, 0.09, 0.085), lit, level, color * halo);

#elif MATERIAL_SHADER_INDEX == THROUGH_HOLE
  // A 5 mm dome: coloured epoxy even when dark, a flange ring and a bright specular crescent.
  float flange = coverage(sdCircle(p, 0.9), aa);
  float d = sdCircle(p, 0.76);
  float shape = coverage(d, aa);
  float radial = clamp(length(p) / 0.76, 0.0, 1.0);
  vec3 epoxy = lampTint * 0.2 + vec3(0.035);
  vec3 off = epoxy * (1.1 - 0.6 * radial * radial);
  float core = 1.0 - radial * radial;
  vec3 lit = hotCore(color, level, core) * level * (0.7 + 0.5 * core);
  vec4 housing = vec4(lampTint * 0.12 + vec3(0.05) + color * 0.25 * level, 1.0) * flange;
  float halo = level * 0.35 * exp(-max(d, 0.0) * 9.0) * (1.0 - shape);
  result = lamp(housing, shape, off, lit, level, color * halo);
  vec2 h = (p - vec2(-0.26, -0.3)) * vec2(1.0, 1.6);
  float crescent = coverage(sdCircle(h, 0.2), aa * 2.0 + 0.1) * shape;
  result.rgb += vec3(0.3) * crescent;
  float rimLight = shape * smoothstep(0.75, 1.0, radial) * 0.08;
  result.rgb += vec3(rimLight);

#elif MATERIAL_SHADER_INDEX == LOUVER_MATRIX
  // An outdoor matrix: a round lamp under a louvre, a black shelf shading the top of every row,
  // its lip catching the light and casting a soft shadow on the housing below.
  float visorEdge = -0.36;
  float shadow = 1.0 - 0.6 * exp(-max(p.y - visorEdge, 0.0) * 5.0);
  vec4 housing = vec4(vec3(0.07, 0.072, 0.078) * shadow, 1.0);
  vec2 q = p - vec2(0.0, 0.22);
  float d = sdCircle(q, 0.5);
  float shape = coverage(d, aa);
  float core = exp(-dot(q, q) * 5.0);
  vec3 lit = hotCore(color, level, core) * level * (0.8 + 0.45 * core);
  float halo = level * 0.4 * exp(-max(d, 0.0) * 6.0) * (1.0 - shape);
  result = lamp(housing, shape, vec3(0.12, 0.12, 0.13) * shadow, lit, level, color * halo);
  float visor = coverage(p.y - visorEdge, aa);
  float lip = visor * smoothstep(visorEdge - 0.14, visorEdge, p.y);
  vec3 visorColor = vec3(0.008) + vec3(0.2) * lip + color * level * 0.45 * lip;
  result = mix(result, vec4(visorColor, 1.0), visor);

#elif MATERIAL_SHADER_INDEX == NIXIE
  // Neon glow: a wire cathode glowing warm behind a honeycomb anode mesh in dark glass.
  vec3 neon = mix(color, vec3(1.0, 0.42, 0.1), 0.5);
  float flicker = board.tint.w > 0.5 ? 1.0 : 1.0 + 0.04 * sin(board.appearance.w * 47.0 + cellSeed * 60.0);
  float wire = abs(length(p * vec2(1.0, 0.8)) - 0.52) - 0.07;
  float shape = coverage(wire, aa);
  vec3 off = vec3(0.12, 0.1, 0.085);
  vec3 lit = mix(neon, vec3(1.0, 0.86, 0.62), 0.45 * level) * level * flicker;
  float glow = level * flicker * (0.6 * exp(-max(wire, 0.0) * 4.5) + 0.32 * exp(-dot(p, p) * 1.2));
  vec4 glass = vec4(0.035, 0.018, 0.01, 1.0);
  result = lamp(glass, shape, off, lit, level, neon * glow * (1.0 - shape));
  float mesh = hexMesh(p * 3.2, 0.12);
  result.rgb *= 1.0 - 0.45 * mesh;
  result.rgb += vec3(0.03, 0.025, 0.02) * mesh;

#else
  result = vec4(color * level, level);
#endif

  fragColor = result;
}
