#version 430 core
// Everything an LED cell shows, decided once per cell: its level from the per-cell layers and
// the message's ink, its colour from the tints, the rainbow, emoji and effects. The lamp pass
// then draws each cell's lamp around this light.

layout(local_size_x = 8, local_size_y = 8) in;

layout(std140, binding = 1) uniform BoardUniforms {
  vec4 viewportAndGrid;  // view width, height (points), columns, rows
  vec4 textRect;         // text texture origin x, y, width, height (points, y down)
  vec4 appearance;       // hue phase (< 0: none), rainbow, material shader index, t mod 120
  vec4 spike;            // ripple origin x, y, progress, running
  vec4 tint;             // board tint rgb, camera-safe
  vec4 ledReserve;       // cells kept free of text: left, top, right, bottom
  vec4 secondaryTint;    // secondary layer tint, w > 0.5 shows it
  vec4 camera;           // mosaic on, mirrored, 0, 0
  vec4 textEffect;       // brightness, effect number, contrast weight, 0
  vec4 boardField;       // x = 4: graphic equaliser
  vec4 bannerTint;       // banner tint rgb, w: 1 plain, > 1.5 rainbow
};

layout(std430, binding = 0) readonly buffer PrimaryLevels { float primaryLevels[]; };
layout(std430, binding = 2) readonly buffer SecondaryLevels { float secondaryLevels[]; };
layout(std430, binding = 3) readonly buffer CellTints { uint cellTints[]; };
layout(std430, binding = 4) readonly buffer SecondaryCellTints { uint secondaryCellTints[]; };

layout(binding = 2) uniform sampler2D cameraTexture;

// x: ink 0 ... 1 per cell; yzw: the colour composed layers give the ink, or -1 for none
layout(rgba16f, binding = 4) readonly uniform image2D inkCoverage;
layout(rgba16f, binding = 5) readonly uniform image2D emojiCoverage;  // premultiplied mean colour
layout(rgba16f, binding = 6) writeonly uniform image2D cellLight;     // rgb: colour; a: level
layout(rgba8, binding = 7) writeonly uniform image2D cellLampTint;    // the lamp's own colour

const int kEffectSpark = 3;
const int kEffectFlame = 4;
const int kEffectWave = 5;
const int kEffectMatrixRain = 6;
const int kEffectGlitch = 7;
const int kNixieShaderIndex = 4;
const float kGraphicEQMode = 4.0;
const uint kTintColor = 1u;
const uint kTintRainbow = 2u;
const uint kTintBanner = 3u;  // comment ink: a colour like kTintColor

// Ink below this share of a cell is antialiasing fringe, never a stroke.
const float kFaintInk = 0.03;
// A cell this much covered lights fully. Text lights whole cells, as on a real sign: a ramp
// would leave cells half-lit wherever a stroke's edge happens to fall.
const float kSolidInk = 0.45;

float hash(uvec2 v) {
  uint h = v.x * 1664525u + v.y * 22695477u + 1013904223u;
  h ^= h >> 16; h *= 2246822519u; h ^= h >> 13; h *= 3266489917u; h ^= h >> 16;
  return float(h & 0xFFFFFFu) / 16777215.0;
}

vec3 hueColor(float hue) {
  vec3 k = abs(fract(vec3(hue) + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0;
  return clamp(k, 0.0, 1.0);
}

// A tint word: rgb and whether it sets a colour (x of `kind`) or the rainbow (y).
vec3 unpackTint(uint word, out vec2 kind) {
  uint tag = word >> 24;
  kind = vec2(tag == kTintColor || tag == kTintBanner ? 1.0 : 0.0, tag == kTintRainbow ? 1.0 : 0.0);
  return vec3(uvec3(word >> 16, word >> 8, word) & 255u) / 255.0;
}

// `fallback` recoloured by a tint word.
vec3 tinted(vec3 fallback, vec3 tintRGB, vec2 kind, vec3 rainbow) {
  return mix(mix(fallback, rainbow, kind.y), tintRGB, kind.x);
}

ivec2 grid;

float inkAt(ivec2 cell) {
  if (any(lessThan(cell, ivec2(0))) || any(greaterThanEqual(cell, grid))) return 0.0;
  return imageLoad(inkCoverage, cell).x;
}

// The text's level in a cell from the ink around it. A cell at least half covered lights. So
// does a stroke thinner than a cell, in the one cell that holds most of it across the stroke:
// the cell whose ink is a ridge across its row (ties go to the left cell) and that no cell
// above or below outdoes, or the other way round. The second condition keeps the cell beside
// the end of a stroke, a ridge lengthwise there, dark. Only where no neighbour is lit solid:
// beside a thick stroke the ridge is its sloped edge, and lighting it would thicken the stroke
// and fill in counters. Cells beside a stroke hold less ink than the stroke's own cell and stay
// dark, so gaps stay open.
float textLevelAt(ivec2 cell) {
  float ink = inkAt(cell);
  if (ink <= kFaintInk) return 0.0;
  if (ink >= kSolidInk) return 1.0;
  float left = inkAt(cell - ivec2(1, 0));
  float right = inkAt(cell + ivec2(1, 0));
  float up = inkAt(cell - ivec2(0, 1));
  float down = inkAt(cell + ivec2(0, 1));
  if (max(max(left, right), max(up, down)) >= kSolidInk) return 0.0;
  bool strokeDown = ink > left && ink >= right && ink >= up && ink >= down;
  bool strokeAcross = ink > up && ink >= down && ink >= left && ink >= right;
  return strokeDown || strokeAcross ? 1.0 : 0.0;
}

void main() {
  grid = max(ivec2(viewportAndGrid.zw), ivec2(1));
  ivec2 at = ivec2(gl_GlobalInvocationID.xy);
  if (at.x >= grid.x || at.y >= grid.y) return;
  int columns = grid.x;
  int rows = grid.y;
  int column = at.x;
  int row = at.y;
  int cell = row * columns + column;
  vec2 view = max(viewportAndGrid.xy, vec2(1.0));
  vec2 cellSize = view / vec2(grid);

  float t = appearance.w;
  bool calm = tint.w > 0.5;
  vec2 gridFraction = (vec2(column, row) + 0.5) / vec2(columns, rows);

  // The rainbow runs along the board; nixie lamps keep a still rainbow.
  float phase = appearance.x >= 0.0 && int(appearance.z + 0.5) != kNixieShaderIndex ? appearance.x : 0.0;
  vec3 rainbow = hueColor(phase + gridFraction.x * 0.75 + gridFraction.y * 0.12);

  // A rainbow board has no tint of its own: its tint lanes carry minus the tint scale, which
  // dims the rainbow as it dims a plain colour.
  float rainbowScale = tint.r > 0.0 ? 1.0 : -tint.r;
  vec3 boardColor = appearance.y > 0.5 ? rainbow * rainbowScale : max(tint.rgb, vec3(0.0));
  vec3 textColor = boardColor;
  if (bannerTint.w > 1.5) textColor = rainbow;
  else if (bannerTint.w > 0.5) textColor = bannerTint.rgb;

  // Text, kept out of the reserved edge cells. The wave and the glitch move whole cells of
  // finished text, so the letters wave or tear instead of breaking up.
  int effect = calm ? 0 : int(textEffect.y + 0.5);
  float timeNoise = hash(uvec2(uint(cell), uint(t * 12.0)));
  float rowNoise = hash(uvec2(uint(row), uint(t * 9.0)));
  float columnNoise = fract(sin(float(column) * 12.9898) * 43758.5453);
  vec2 centre = (vec2(column, row) + 0.5) * cellSize;
  ivec2 source = at;
  if (effect == kEffectWave) source.y -= int(round(sin(float(column) * 0.45 - t * 4.0) * 1.1));
  if (effect == kEffectGlitch) source.x -= int(round(step(0.8, fract(rowNoise * 7.0)) * (rowNoise - 0.5) * 5.0));
  bool reserved = float(column) < ledReserve.x || float(row) < ledReserve.y ||
                  float(column) >= float(columns) - ledReserve.z || float(row) >= float(rows) - ledReserve.w;
  float text = reserved ? 0.0 : textLevelAt(source);
  bool sourceInGrid = all(greaterThanEqual(source, ivec2(0))) && all(lessThan(source, grid));
  vec4 emojiInk = sourceInGrid ? imageLoad(emojiCoverage, source) : vec4(0.0);
  bool emoji = emojiInk.a > 0.05;
  // Ink of a painted message or a coloured object lights in its own colour.
  vec3 ownedColor = sourceInGrid ? imageLoad(inkCoverage, source).yzw : vec3(-1.0);
  if (ownedColor.r >= 0.0) textColor = ownedColor;
  text *= clamp(textEffect.x, 0.0, 1.0);

  float effectWeight = max(textEffect.z, 0.6);
  if (effect == kEffectSpark) {
    textColor = mix(textColor, vec3(1.0), step(0.93, timeNoise) * effectWeight);
  } else if (effect == kEffectFlame) {
    // Fire from the foot of the text (red) to its top (yellow). The text rectangle is the
    // ink's own extent, so the gradient spans the letters whatever the board's height. Each
    // cell flickers in steps a tenth of a second long, and the flicker pattern climbs a cell
    // per step, so tongues of flame rise through the strokes; the tips flicker most.
    float height = clamp(1.0 - (centre.y - textRect.y) / max(textRect.w, 1.0), 0.0, 1.0);
    int flickerStep = int(floor(t * 10.0));
    float flicker = hash(uvec2(uint(column), uint(row + flickerStep)));
    float heat = clamp(height * 0.85 + (flicker - 0.5) * 0.35, 0.0, 1.0);
    textColor = mix(vec3(1.0, 0.12, 0.0), vec3(1.0, 0.86, 0.12), heat);
    text *= mix(0.9 + 0.1 * flicker, 0.45 + 0.55 * flicker, height);
  } else if (effect == kEffectMatrixRain) {
    float head = fract(t * (6.0 + 10.0 * columnNoise) / float(rows) + fract(columnNoise * 31.0));
    float trail = fract(head - gridFraction.y);
    textColor = mix(vec3(0.1, 1.0, 0.35), vec3(0.85, 1.0, 0.9), step(trail, 0.04)) * mix(0.45, 1.0, 1.0 - trail);
  } else if (effect == kEffectGlitch) {
    textColor = mix(textColor, vec3(0.1, 1.0, 1.0), step(0.9, rowNoise) * effectWeight);
  }

  // The primary layer: levels (drawing, frame), lit in the cell's tint or the board's colour.
  // A tint word recolours whatever lights the cell, except emoji, which keep their colours.
  vec2 kind;
  vec3 tintRGB = unpackTint(cellTints[cell], kind);
  float primary = clamp(primaryLevels[cell], 0.0, 1.0);
  vec3 lampTint = tinted(textColor, tintRGB, kind, rainbow);
  bool textWins = text > primary;
  float level = max(primary, text);
  vec3 color = textWins && emoji ? emojiInk.rgb / emojiInk.a : tinted(textWins ? textColor : boardColor, tintRGB, kind, rainbow);

  // The secondary layer (comments, balls, the equaliser) wins where it is brighter; hidden
  // unless its tint's w is above 0.5.
  float secondary = secondaryTint.w > 0.5 ? clamp(secondaryLevels[cell], 0.0, 1.0) : 0.0;
  float height = 1.0 - gridFraction.y;
  vec3 equaliser = height > 0.8 ? vec3(1.0, 0.15, 0.1) : height > 0.55 ? vec3(1.0, 0.8, 0.1) : vec3(0.2, 1.0, 0.3);
  vec3 secondaryColor = boardField.x == kGraphicEQMode ? equaliser : secondaryTint.rgb;
  vec2 secondaryKind;
  vec3 secondaryTintRGB = unpackTint(secondaryCellTints[cell], secondaryKind);
  if (secondary > level) {
    level = secondary;
    color = tinted(secondaryColor, secondaryTintRGB, secondaryKind, rainbow);
  }

  // The camera as a mosaic: each cell the colour of the picture under it.
  vec4 picture = textureLod(cameraTexture, centre / view, 0.0);
  float brightness = max(max(picture.r, picture.g), picture.b);
  if (camera.x > 0.5 && brightness > level) {
    level = brightness;
    color = picture.rgb / max(brightness, 1e-3);
  }

  // The tap ripple: a ring of light running out from the tap while it runs.
  float ringDistance = (length(centre - spike.xy) - spike.z * length(view) * 0.6) / max(cellSize.x, cellSize.y);
  float ring = spike.w * exp(-ringDistance * ringDistance * 0.35) * (1.0 - spike.z);
  if (ring > level) {
    color = mix(color, vec3(1.0), 0.35);
    level = ring;
  }

  imageStore(cellLight, at, vec4(clamp(color, 0.0, 1.0), clamp(level, 0.0, 1.0)));
  imageStore(cellLampTint, at, vec4(clamp(lampTint, 0.0, 1.0), 1.0));
}
