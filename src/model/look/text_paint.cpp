/*
 * Converts a text paint to and from tagged JSON and packs it into the compositor's vectors. The
 * same variant drives each conversion: the case held decides which keys are written and which
 * lanes are filled. Time enters only through the rainbow phase, so a paint that does not animate
 * gives the same uniform at any time.
 */
#include "model/look/text_paint.h"

#include "model/json/json_reading.h"

#include <cmath>

namespace lumivane {

Json TextPaint::toJson() const {
  return std::visit(
      [](const auto& paint) -> Json {
        using T = std::decay_t<decltype(paint)>;
        if constexpr (std::is_same_v<T, Solid>) {
          return Json{{"kind", "solid"}, {"color", paint.color.rawValue()}};
        } else if constexpr (std::is_same_v<T, Gradient>) {
          return Json{{"kind", "gradient"},
                      {"start", paint.start.toJson()},
                      {"end", paint.end.toJson()},
                      {"axis", rawValueJson(paint.axis)},
                      {"scope", rawValueJson(paint.scope)}};
        } else {
          // This branch takes whatever is neither solid nor gradient, so a new alternative without
          // an animated member will not compile here.
          return Json{{"kind", "characterRainbow"}, {"animated", paint.animated}};
        }
      },
      value);
}

TextPaint TextPaint::fromJson(const Json& json) {
  using namespace json_reading;
  const auto kind = requiredValue(optionalString(json, "kind"), "kind");
  if (kind == "solid") {
    return {Solid{ColorMode::fromJson(required(json, "color"))}};
  }
  if (kind == "gradient") {
    return {Gradient{GlyphColor::fromJson(required(json, "start")), GlyphColor::fromJson(required(json, "end")),
                     decodeRawEnum<Axis>(required(json, "axis"), "text paint axis"),
                     decodeRawEnum<Scope>(required(json, "scope"), "text paint scope")}};
  }
  if (kind == "characterRainbow") {
    return {CharacterRainbow{requiredValue(optionalBool(json, "animated"), "animated")}};
  }
  // An unknown kind throws instead of falling back to a default paint, and
  // BannerSnapshot::fromJson lets that error through.
  throw DecodingError::dataCorrupted("Unknown text paint");
}

// One hue turn takes about 8.3 seconds: at 10 s, 1.2 wraps to 0.2. Wrapping in double before the
// cast to float keeps precision at large times.
double rainbowPhase(double timeSeconds) { return std::fmod(0.12 * timeSeconds, 1.0); }

std::array<Float4, 4> compositorUniform(const std::optional<TextPaint>& paint, double timeSeconds, float opacity) {
  // Starts as all zeros, which is also the result for a solid paint: it matches neither branch
  // below, so its colour is not carried here.
  std::array<Float4, 4> uniform{};
  if (!paint) return uniform;
  if (const auto* gradient = std::get_if<TextPaint::Gradient>(&paint->value)) {
    const Float3 start = gradient->start.rgb();
    const Float3 end = gradient->end.rgb();
    // Both end colours are multiplied by the opacity here, since the gradient has no separate
    // opacity lane.
    uniform[0] = {start[0] * opacity, start[1] * opacity, start[2] * opacity, 0};
    uniform[1] = {end[0] * opacity, end[1] * opacity, end[2] * opacity, 0};
    uniform[2] = {1, gradient->axis == TextPaint::Axis::vertical ? 1.0f : 0.0f,
                  gradient->scope == TextPaint::Scope::character ? 1.0f : 0.0f, 0};
  } else if (const auto* rainbow = std::get_if<TextPaint::CharacterRainbow>(&paint->value)) {
    const double phase = rainbow->animated ? rainbowPhase(timeSeconds) : 0.0;
    // A rainbow has no stored colours to scale, so the opacity travels in its own lane beside the
    // phase.
    uniform[0] = {opacity, static_cast<float>(phase), 0, 0};
    uniform[2] = {2, 0, 0, 0};
  }
  return uniform;
}

bool TextPaint::animates() const {
  if (const auto* solid = std::get_if<Solid>(&value)) return solid->color.kind == ColorMode::Kind::rainbow;
  if (const auto* rainbow = std::get_if<CharacterRainbow>(&value)) return rainbow->animated;
  return false;
}

}  // namespace lumivane
