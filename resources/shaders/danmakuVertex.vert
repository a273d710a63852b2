#version 430 core
// The LED board: one instance per cell, six vertices making its quad. Everything a cell shows
// is decided here, once per cell: its level from the per-cell layers, the text sampled at the
// cell from the text texture, its colour from the tints, the rainbow, emoji and effects. The
// fragment stage only draws the lamp of the material around that light.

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

layout(binding = 0) uniform sampler2D textTexture;   // white text, premultiplied
layout(binding = 1) uniform sampler2D emojiTexture;  // emoji colours, premultiplied
layout(binding = 2) uniform sampler2D cameraTexture;

out vec2 vLocal;          // position in the cell: the shorter side spans -1 ... 1, y down
flat out vec4 vLight;     // rgb: the colour the cell lights in; a: its level 0 ... 1
flat out vec3 vLampTint;  // the colour of the cell's lamp, lit or not (tinted domes)
flat out float vSeed;     // 0 ... 1, fixed per cell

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

float hash(uvec2 v) {
  uint h = v.x * 1664525u + v.y * 22695477u + 1013904223u;
  h ^= h >> 16; h *= 2246822519u; h ^= h >> 13; h *= 3266489917u; h ^= h >> 16;
  return float(h & 0xFFFFFFu) / 16777215.0;
}

vec3 hueColor(float hue) {
  vec3 k = abs(fract(vec3(hue) + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0;
  return clamp(k, 0.0, 1.0);
}

// A tint word: rgb and whether it sets a colour (x of the result's second value) or the
// rainbow (y).
vec3 unpackTint(uint word, out vec2 kind) {
  uint tag = word >> 24;
  kind = vec2(tag == kTintColor || tag == kTintBanner ? 1.0 : 0.0, tag == kTintRainbow ? 1.0 : 0.0);
  return vec3(uvec3(word >> 16, word >> 8, word) & 255u) / 255.0;
}

// `fallback` recoloured by a tint word.
vec3 tinted(vec3 fallback, vec3 tintRGB, vec2 kind, vec3 rainbow) {
  return mix(mix(fallback, rainbow, kind.y), tintRGB, kind.x);
}

// Text ink at a point of the view: the text texture's coverage there, 0 outside it.
vec4 textAt(sampler2D image, vec2 point) { return textureLod(image, (point - textRect.xy) / textRect.zw, 0.0); }

void main() {
  int columns = max(int(viewportAndGrid.z), 1);
  int rows = max(int(viewportAndGrid.w), 1);
  int cell = gl_InstanceID;
  // Float division: integer division has no vector instruction on CPU renderers. Exact for
  // every grid the layout allows (fewer than 2^24 cells).
  int row = int((float(cell) + 0.5) / float(columns));
  int column = cell - row * columns;
  vec2 view = max(viewportAndGrid.xy, vec2(1.0));
  vec2 cellSize = view / vec2(columns, rows);
  // The quad's corners (0, 0), (1, 0), (0, 1), (0, 1), (1, 0), (1, 1) as bit masks: indexing a
  // constant array costs CPU renderers a loop over the lanes.
  vec2 corner = vec2((uvec2(0x32u, 0x2Cu) >> uint(gl_VertexID)) & 1u);

  vec2 point = (vec2(column, row) + corner) * cellSize;
  vec2 ndc = vec2(point.x / view.x * 2.0 - 1.0, 1.0 - point.y / view.y * 2.0);
  // Mirrored, the whole picture flips, the lamps' insides too: only positions are mirrored,
  // so each corner carries its own local position across.
  if (camera.y > 0.5) ndc.x = -ndc.x;
  gl_Position = vec4(ndc, 0.0, 1.0);
  vLocal = (corner * 2.0 - 1.0) * cellSize / min(cellSize.x, cellSize.y);

  float t = appearance.w;
  bool calm = tint.w > 0.5;
  float seed = hash(uvec2(column, row));
  vSeed = seed;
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

  // Text, kept out of the reserved edge cells. One tap at the cell's centre: LED text lights
  // the cells its strokes pass through, and software renderers run every instruction of the
  // shader whatever the branches, so each texture read counts.
  int effect = calm ? 0 : int(textEffect.y + 0.5);
  float timeNoise = hash(uvec2(uint(cell), uint(t * 12.0)));
  float rowNoise = hash(uvec2(uint(row), uint(t * 9.0)));
  float columnNoise = fract(sin(float(column) * 12.9898) * 43758.5453);
  vec2 centre = (vec2(column, row) + 0.5) * cellSize;
  vec2 sampleAt = centre;
  if (effect == kEffectWave) sampleAt.y += sin(float(column) * 0.45 - t * 4.0) * cellSize.y * 1.1;
  if (effect == kEffectGlitch) sampleAt.x += step(0.8, fract(rowNoise * 7.0)) * (rowNoise - 0.5) * cellSize.x * 5.0;
  bool reserved = float(column) < ledReserve.x || float(row) < ledReserve.y ||
                  float(column) >= float(columns) - ledReserve.z || float(row) >= float(rows) - ledReserve.w;
  // Cells more than about half inked light, the rest stay dark, with a narrow ramp between so
  // that moving text does not snap from cell to cell.
  float text = reserved ? 0.0 : smoothstep(0.36, 0.54, textAt(textTexture, sampleAt).a);
  vec4 emojiInk = textAt(emojiTexture, sampleAt);
  bool emoji = emojiInk.a > 0.05;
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

  vLight = vec4(color, level);
  vLampTint = lampTint;
}
