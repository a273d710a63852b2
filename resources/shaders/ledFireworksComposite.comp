#version 430 core
// The fireworks lane of a stage effect, in two dispatches of this kernel. The sky pass
// (counts.z 0) lights each LED cell of the canvas's grid with the mean of four samples of the
// night sky: its shells (rising as a spark, bursting by kind into a ring of sparks that spreads,
// droops and fades), the scenery of the setting and the sky mirrored below the waterline. The
// board shows one light per cell, so the shells are evaluated per cell, not per pixel. The
// composite pass (counts.z 1) then gives each canvas pixel its cell's sky and the message on
// top. Board scale: x runs 0...1 left to right, y 0...1 top to bottom (the waterline on it),
// radii in canvas heights. Writes the object compositor's base textures: text ink in every
// channel, emoji colour (premultiplied), ownership (premultiplied owned colour, owned ink in
// alpha): the fireworks own their colours, the message keeps its own ownership.

layout(local_size_x = GROUP_WIDTH, local_size_y = GROUP_HEIGHT) in;

layout(std140, binding = 0) uniform Fireworks {
  vec4 canvas;    // width px, height px, LED pitch px, 0
  vec4 show;      // show seconds, waterline, 0, 0
  vec4 textRect;  // message rectangle as fractions of the canvas: x, y, width, height
  vec4 tint;      // message colour, 0
  uvec4 counts;   // live shells, setting (0 river, 1 moonlit sea), pass (0 sky, 1 composite), flashing dimmed
};

struct Shell {
  vec4 apexAge;  // burst x, y, age (seconds; < 0 while rising), radius
  vec4 colour;   // main colour, lifetime
  vec4 inner;    // inner colour, fade
  uvec4 options; // kind (0 chrysanthemum, 1 willow, 2 fan), sparks, seed, 0
};
layout(std430, binding = 1) readonly buffer Shells { Shell shells[]; };

layout(binding = 0) uniform sampler2D messageText;
layout(binding = 1) uniform sampler2D messageEmoji;
layout(binding = 2) uniform sampler2D messageOwnership;
layout(rgba8, binding = 3) writeonly uniform image2D outText;
layout(rgba8, binding = 4) writeonly uniform image2D outEmoji;
layout(rgba16f, binding = 5) writeonly uniform image2D outOwnership;
// One texel per LED cell: the sky's colour premultiplied in rgb, its strength in alpha.
layout(rgba16f, binding = 6) uniform image2D skyCells;

const float kPi = 3.14159265;
const float kRiseSeconds = 0.9;
const uint kWillow = 1u;
const uint kFan = 2u;
const uint kMoonlitSea = 1u;
const uint kSkyPass = 0u;

float hash(uint n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return float(n) / 4294967295.0;
}

// A spark of `radius` pixels at `centre`, seen from `point`.
float spark(vec2 point, vec2 centre, float radius) {
  vec2 d = (point - centre) / radius;
  return exp(-dot(d, d));
}

// The light of one shell at `point` (pixels): colour premultiplied in rgb, strength in w.
vec4 shellLight(Shell shell, vec2 point, float sparkRadius, bool dimmed) {
  float age = shell.apexAge.z;
  float lifetime = shell.colour.w;
  if (age >= lifetime) return vec4(0.0);
  float height = canvas.y;
  vec2 apex = shell.apexAge.xy * canvas.xy;

  if (age < 0.0) {
    // Rising from the waterline, slowing toward the apex.
    float climb = 1.0 - (-age / kRiseSeconds);
    float y = mix(show.y * height, apex.y, 1.0 - (1.0 - climb) * (1.0 - climb));
    float light = 0.8 * spark(point, vec2(apex.x, y), sparkRadius);
    light += 0.3 * spark(point, vec2(apex.x, y + 2.0 * sparkRadius), sparkRadius * 0.8);
    return vec4(shell.inner.rgb * light, light);
  }

  float life = age / lifetime;
  float spread = shell.apexAge.w * height * (1.0 - exp(-3.0 * age));
  float droop = (shell.options.x == kWillow ? 0.09 : 0.035) * height * age * age;
  float fade = shell.inner.w;
  float brightness = (1.0 - smoothstep(0.55, 1.0, life)) * exp(-fade * 6.0 * age) * (dimmed ? 0.6 : 1.0);

  // All sparks droop alike: undo the droop, then find the spark slots nearest in angle.
  vec2 v = point - vec2(apex.x, apex.y + droop);
  // Sparks lie on a ring between 0.66 and 1 of the spread (willow trails included); the open
  // middle after the first flash and everything beyond the ring stay dark.
  float distance = length(v);
  bool flashing = !dimmed && age < 0.15;
  if (distance > spread * 1.3 + 4.0 * sparkRadius) return vec4(0.0);
  if (!flashing && distance < 0.66 * spread - 0.25 * droop - 4.0 * sparkRadius) return vec4(0.0);
  float sparks = float(max(shell.options.y, 1u));
  bool fan = shell.options.x == kFan;
  float angle = atan(v.y, v.x);  // y down: upward is negative
  float span = fan ? kPi : 2.0 * kPi;
  float start = fan ? -kPi : 0.0;
  float slot = (fan ? angle - start : mod(angle, 2.0 * kPi)) / span * sparks;

  float light = 0.0;
  for (int offset = -1; offset <= 1; ++offset) {
    float k = floor(slot) + float(offset);
    if (fan && (k < 0.0 || k >= sparks)) continue;
    float index = mod(k, sparks);
    uint key = shell.options.z + uint(index) * 7919u;
    float a = start + (index + 0.5 + 0.4 * (hash(key) - 0.5)) / sparks * span;
    float reach = spread * (0.78 + 0.22 * hash(key + 1u));
    float strength = 1.0;
    if (!dimmed && shell.options.x == 0u && life > 0.5) {
      // Late chrysanthemum sparks crackle.
      strength = 0.55 + 0.45 * hash(key + uint(show.x * 12.0));
    }
    light += strength * spark(v, vec2(cos(a), sin(a)) * reach, sparkRadius);
    if (shell.options.x == kWillow) {
      // Willow sparks trail down behind themselves.
      light += 0.45 * strength * spark(v, vec2(cos(a), sin(a)) * reach * 0.85 - vec2(0.0, droop * 0.25), sparkRadius);
    }
  }
  if (flashing) light += (1.0 - age / 0.15) * spark(v, vec2(0.0), 2.5 * sparkRadius);
  light *= brightness;
  vec3 colour = mix(shell.inner.rgb, shell.colour.rgb, smoothstep(0.0, 0.35, life));
  return vec4(colour * light, light);
}

// The sky at `point`: the shells and, on the moonlit sea, the moon.
vec4 skyAt(vec2 point, float sparkRadius, bool dimmed) {
  vec4 sum = vec4(0.0);
  for (uint i = 0u; i < counts.x; ++i) sum += shellLight(shells[i], point, sparkRadius, dimmed);
  if (counts.y == kMoonlitSea) {
    float moon = 1.0 - smoothstep(0.035, 0.045, length((point - vec2(0.86, 0.14) * canvas.xy) / canvas.y));
    sum += vec4(vec3(0.85, 0.88, 1.0) * 0.45 * moon, 0.45 * moon);
  }
  return sum;
}

// The light of the scene at `point` (pixels): the sky above the waterline, and below it the
// sky mirrored, rippled and darkened by the water, with the setting's lights.
vec4 sceneAt(vec2 point, float pitch, float sparkRadius, bool dimmed) {
  float waterline = show.y * canvas.y;
  vec4 light;
  if (point.y <= waterline) {
    light = skyAt(point, sparkRadius, dimmed);
  } else {
    // Below the waterline the sky is mirrored, rippled and darkened by the water.
    float ripple = sin(point.y * 0.35 / pitch + show.x * 2.0) * pitch * 0.6;
    vec2 mirrored = vec2(point.x + ripple, 2.0 * waterline - point.y);
    float depth = (point.y - waterline) / max(canvas.y - waterline, 1.0);
    float water = (counts.y == kMoonlitSea ? 0.42 : 0.32) * (1.0 - 0.5 * depth);
    light = skyAt(mirrored, sparkRadius, dimmed) * water;
    if (counts.y == kMoonlitSea) {
      // The moon's glitter path on the sea.
      float across = abs(point.x - 0.86 * canvas.x) / (0.05 * canvas.y);
      float glitter = step(0.6, hash(uint(point.y / pitch) * 131u + uint(show.x * 4.0))) * (1.0 - smoothstep(0.3, 1.0, across));
      light += vec4(vec3(0.85, 0.88, 1.0) * 0.3 * glitter, 0.3 * glitter);
    } else {
      // Lights along the far river bank.
      float lamp = spark(vec2(mod(point.x, 6.0 * pitch), point.y), vec2(3.0 * pitch, waterline + pitch), 0.5 * pitch);
      light += vec4(vec3(1.0, 0.7, 0.3) * 0.35 * lamp, 0.35 * lamp);
    }
  }
  return light;
}

void skyPass(ivec2 cell) {
  ivec2 cells = imageSize(skyCells);
  if (cell.x >= cells.x || cell.y >= cells.y) return;
  bool dimmed = counts.w != 0u;
  float pitch = max(canvas.z, 1.0);
  float sparkRadius = max(0.6 * pitch, 1.5);
  vec2 cellSize = canvas.xy / vec2(cells);
  vec4 sum = vec4(0.0);
  for (int s = 0; s < 4; ++s) {
    vec2 offset = vec2(float(s & 1) + 0.5, float(s >> 1) + 0.5) * 0.5;
    sum += sceneAt((vec2(cell) + offset) * cellSize, pitch, sparkRadius, dimmed);
  }
  imageStore(skyCells, cell, sum * 0.25);
}

void main() {
  if (counts.z == kSkyPass) {
    skyPass(ivec2(gl_GlobalInvocationID.xy));
    return;
  }
  ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
  ivec2 target = imageSize(outText);
  if (pixel.x >= target.x || pixel.y >= target.y) return;
  // The target may hold fewer pixels than the canvas: each stands for its share of it.
  vec2 point = (vec2(pixel) + 0.5) * canvas.xy / vec2(target);
  ivec2 cells = imageSize(skyCells);
  ivec2 cell = clamp(ivec2(point / (canvas.xy / vec2(cells))), ivec2(0), cells - 1);
  vec4 light = imageLoad(skyCells, cell);
  float fireworksInk = clamp(light.w, 0.0, 1.0);
  vec3 fireworksColour = light.w > 0.0 ? light.rgb / light.w : vec3(0.0);

  float messageInk = 0.0;
  vec4 emoji = vec4(0.0);
  vec4 messageOwned = vec4(0.0);
  vec2 uv = (point - textRect.xy * canvas.xy) / (textRect.zw * canvas.xy);
  if (all(greaterThanEqual(uv, vec2(0.0))) && all(lessThan(uv, vec2(1.0)))) {
    ivec2 maskSize = textureSize(messageText, 0);
    ivec2 at = clamp(ivec2(uv * vec2(maskSize)), ivec2(0), maskSize - 1);
    messageInk = texelFetch(messageText, at, 0).a;
    emoji = texelFetch(messageEmoji, at, 0);
    messageOwned = texelFetch(messageOwnership, at, 0);
    // The ownership pass clears to alpha 1; only ink can own.
    messageOwned *= messageInk > 0.0 ? 1.0 : 0.0;
  }

  float share = fireworksInk * (1.0 - messageInk);
  imageStore(outText, pixel, vec4(messageInk + share));
  imageStore(outEmoji, pixel, emoji);
  imageStore(outOwnership, pixel, messageOwned + vec4(fireworksColour * share, share));
}
