#version 430 core
// The cluster lane of a stage effect. Draws, for each target pixel (its share of the canvas, which
// the target may hold at less than one pixel per canvas pixel), a chasing ring of lights
// round the canvas (the christmas surround) and the message's glyph clusters, which in a hop
// relay light in turn: the cluster whose turn it is hops up and shines, the others wait dimmed,
// and after the last one the whole message rests lit. Writes the object compositor's base
// textures: text ink in every channel, emoji colour (premultiplied), and ownership
// (premultiplied owned colour, owned ink in alpha; ink owning nothing keeps the board colour).

layout(local_size_x = GROUP_WIDTH, local_size_y = GROUP_HEIGHT) in;

layout(std140, binding = 0) uniform StageEffect {
  vec4 timing;         // 0, surround cycle seconds (< 0: no surround), chase turns per second, 0
  uvec4 pattern;       // 0, bulbs on the ring, seed, flags
  vec4 surroundShape;  // ring inset px, lit share of a chase group, halo falloff, bulb radius px
  vec4 canvas;         // width px, height px, LED pitch px, 0
  vec4 textRect;       // message rectangle as fractions of the canvas: x, y, width, height
  vec4 message;        // brightness, 0, 0, -1
  vec4 hop;            // hop height (percent of the message height; 0: no relay), phase (< 0: still), window, 0
  vec4 accent;         // accent colour; red < 0 without one
};

struct Cluster {
  vec4 bounds;  // ink rectangle as fractions of the mask
  vec4 info;    // index, 0, colour number R * 65536 + G * 256 + B, colour mode (2 rainbow)
};
layout(std430, binding = 1) readonly buffer Clusters { Cluster clusters[]; };
layout(std430, binding = 2) readonly buffer ClusterCount { uint clusterCount; };
layout(std140, binding = 3) uniform MessageTint { vec4 tint; };

layout(binding = 0) uniform sampler2D messageText;
layout(binding = 1) uniform sampler2D messageEmoji;
layout(binding = 2) uniform sampler2D messageIdentifiers;
layout(rgba8, binding = 3) writeonly uniform image2D outText;
layout(rgba8, binding = 4) writeonly uniform image2D outEmoji;
layout(rgba16f, binding = 5) writeonly uniform image2D outOwnership;

const uint kFlagDimFlashing = 1u;
const uint kFlagChristmas = 8u;
const uint kFlagAccent = 16u;
const float kWaitingBrightness = 0.25;  // clusters waiting for their turn in the relay
const int kChaseGroup = 4;              // bulbs per repeat of the chase pattern

// The surround's bulb colours: red, green, gold, cold white.
const vec3 kBulbColours[4] = vec3[](vec3(1.0, 0.12, 0.1), vec3(0.1, 0.9, 0.25), vec3(1.0, 0.75, 0.2),
                                     vec3(0.9, 0.95, 1.0));

vec3 rainbow(float hue) { return clamp(abs(fract(hue + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0); }

vec3 clusterColour(Cluster cluster) {
  if (cluster.info.w > 1.5) return rainbow(cluster.info.x / max(float(clusterCount), 1.0));
  float number = cluster.info.z;
  return vec3(floor(number / 65536.0), mod(floor(number / 256.0), 256.0), mod(number, 256.0)) / 255.0;
}

struct MessageTexel {
  float ink;
  vec4 emoji;
  int cluster;  // -1 outside the message or where no cluster is
};

// The message under canvas point `point` (pixels, y down).
MessageTexel messageAt(vec2 point) {
  MessageTexel texel = MessageTexel(0.0, vec4(0.0), -1);
  vec2 origin = textRect.xy * canvas.xy;
  vec2 size = textRect.zw * canvas.xy;
  vec2 uv = (point - origin) / size;
  if (any(lessThan(uv, vec2(0.0))) || any(greaterThanEqual(uv, vec2(1.0)))) return texel;
  ivec2 maskSize = textureSize(messageText, 0);
  ivec2 at = clamp(ivec2(uv * vec2(maskSize)), ivec2(0), maskSize - 1);
  texel.ink = texelFetch(messageText, at, 0).a;
  texel.emoji = texelFetch(messageEmoji, at, 0);
  vec4 id = texelFetch(messageIdentifiers, at, 0);
  int number = int(round(id.r * 255.0)) + 256 * int(round(id.g * 255.0)) - 1;
  texel.cluster = number >= 0 && uint(number) < clusterCount ? number : -1;
  return texel;
}

// A point at distance `along` round the ring (clockwise from the top-left corner).
vec2 ringPoint(vec2 lo, vec2 hi, float along) {
  vec2 size = hi - lo;
  float perimeter = 2.0 * (size.x + size.y);
  along = mod(along, perimeter);
  if (along < size.x) return vec2(lo.x + along, lo.y);
  along -= size.x;
  if (along < size.y) return vec2(hi.x, lo.y + along);
  along -= size.y;
  if (along < size.x) return vec2(hi.x - along, hi.y);
  along -= size.x;
  return vec2(lo.x, hi.y - along);
}

// Distance round the ring of the ring point nearest `point`.
float ringPosition(vec2 lo, vec2 hi, vec2 point) {
  vec2 size = hi - lo;
  vec2 p = clamp(point, lo, hi);
  float toLeft = p.x - lo.x, toRight = hi.x - p.x, toTop = p.y - lo.y, toBottom = hi.y - p.y;
  float nearest = min(min(toLeft, toRight), min(toTop, toBottom));
  if (nearest == toTop) return p.x - lo.x;
  if (nearest == toRight) return size.x + (p.y - lo.y);
  if (nearest == toBottom) return size.x + size.y + (hi.x - p.x);
  return 2.0 * size.x + size.y + (hi.y - p.y);
}

// The surround's light at `point`: ink in w, colour in rgb.
vec4 surroundAt(vec2 point) {
  if (timing.y < 0.0 || (pattern.w & kFlagChristmas) == 0u || pattern.y == 0u) return vec4(0.0);
  float pitch = max(canvas.z, 1.0);
  float radius = max(surroundShape.w, 0.9 * pitch);
  float inset = max(surroundShape.x, radius + 1.0);
  vec2 lo = vec2(inset);
  vec2 hi = canvas.xy - vec2(inset);
  if (any(lessThanEqual(hi, lo))) return vec4(0.0);
  float bulbs = float(pattern.y);
  float spacing = 2.0 * ((hi.x - lo.x) + (hi.y - lo.y)) / bulbs;
  float bulb = floor(ringPosition(lo, hi, point) / spacing + 0.5);
  float distance = length(point - ringPoint(lo, hi, bulb * spacing));

  // The chase: groups of bulbs with a lit run that travels round the ring.
  float head = timing.y * timing.z * bulbs;
  float place = fract((bulb - head) / float(kChaseGroup));
  bool dim = (pattern.w & kFlagDimFlashing) != 0u;
  float lit = place < surroundShape.y ? 1.0 : (dim ? 0.55 : 0.15);

  float core = 1.0 - smoothstep(0.55 * radius, radius, distance);
  float halo = 0.3 * exp(-surroundShape.z * 0.05 * pow(distance / radius, 2.0));
  float ink = clamp(max(core, halo) * lit, 0.0, 1.0);
  int colourIndex = int(mod(bulb + float(pattern.z % 4u), 4.0));
  vec3 colour = kBulbColours[colourIndex];
  if ((pattern.w & kFlagAccent) != 0u && colourIndex == 2) colour = accent.rgb;
  return vec4(colour, ink);
}

void main() {
  ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
  ivec2 target = imageSize(outText);
  if (pixel.x >= target.x || pixel.y >= target.y) return;
  vec2 point = (vec2(pixel) + 0.5) * canvas.xy / vec2(target);

  // Which cluster hops now, and how high; none while the relay rests or stands still.
  int hopping = -1;
  float lift = 0.0;
  bool relay = hop.x > 0.0 && hop.y >= 0.0 && hop.z > 0.0;
  if (relay) {
    float turn = hop.y / hop.z;
    if (turn < float(clusterCount)) {
      hopping = int(turn);
      lift = hop.x * 0.01 * textRect.w * canvas.y * sin(3.14159265 * fract(turn));
    }
  }

  float ink = 0.0;
  vec4 emoji = vec4(0.0);
  vec4 owned = vec4(0.0);
  MessageTexel still = messageAt(point);
  if (still.ink > 0.0 && (hopping < 0 || still.cluster != hopping)) {
    float brightness = message.x * (hopping >= 0 ? kWaitingBrightness : 1.0);
    ink = still.ink * brightness;
    emoji = still.emoji * brightness;
    if (still.cluster >= 0 && clusters[still.cluster].info.w < 1.5) {
      owned = vec4(clusterColour(clusters[still.cluster]) * ink, ink);
    }
  }
  if (hopping >= 0) {
    // The hopping cluster is drawn raised: look for it lower down in the mask.
    MessageTexel raised = messageAt(point + vec2(0.0, lift));
    if (raised.cluster == hopping && raised.ink > ink) {
      ink = raised.ink * message.x;
      emoji = raised.emoji * message.x;
      vec3 colour = (pattern.w & kFlagAccent) != 0u ? accent.rgb : clusterColour(clusters[hopping]);
      owned = clusters[hopping].info.w < 1.5 || (pattern.w & kFlagAccent) != 0u ? vec4(colour * ink, ink) : vec4(0.0);
    }
  }

  vec4 surround = surroundAt(point);
  float surroundShare = surround.w * (1.0 - ink);
  ink += surroundShare;
  owned += vec4(surround.rgb * surroundShare, surroundShare);

  imageStore(outText, pixel, vec4(ink));
  imageStore(outEmoji, pixel, emoji);
  imageStore(outOwnership, pixel, owned);
}
