#pragma once

#include "model/json/raw_enum.h"
#include "model/look/danmaku_color_mode.h"
#include "model/look/led_glyph_color.h"

#include <array>
#include <optional>
#include <variant>

namespace lumivane {

// How the lit glyphs of a text are coloured beyond one colour mode.
struct LEDTextPaint {
  enum class Axis { horizontal, vertical };
  enum class Scope { text, character };

  struct Solid {
    DanmakuColorMode color;
    friend bool operator==(const Solid&, const Solid&) = default;
  };
  struct Gradient {
    LEDGlyphColor start;
    LEDGlyphColor end;
    Axis axis = Axis::horizontal;
    Scope scope = Scope::text;
    friend bool operator==(const Gradient&, const Gradient&) = default;
  };
  struct CharacterRainbow {
    bool animated = false;
    friend bool operator==(const CharacterRainbow&, const CharacterRainbow&) = default;
  };

  std::variant<Solid, Gradient, CharacterRainbow> value;

  // Whether the paint changes with time: a solid rainbow, or a character rainbow set to move.
  bool animates() const;

  // {"kind": "solid"|"gradient"|"characterRainbow", then the keys of that case}.
  // Decoding requires every key of its case.
  Json toJson() const;
  static LEDTextPaint fromJson(const Json& json);

  friend bool operator==(const LEDTextPaint&, const LEDTextPaint&) = default;
};

template <>
struct RawEnumCases<LEDTextPaint::Axis> {
  using E = LEDTextPaint::Axis;
  static constexpr std::array cases = {std::pair{E::horizontal, "horizontal"}, std::pair{E::vertical, "vertical"}};
};

template <>
struct RawEnumCases<LEDTextPaint::Scope> {
  using E = LEDTextPaint::Scope;
  static constexpr std::array cases = {std::pair{E::text, "text"}, std::pair{E::character, "character"}};
};

// The paint part of an object compositor layer's uniforms: vectors A, B, C and D (always 0).
// C's first lane is the paint kind: 0 none or solid, 1 gradient, 2 rainbow.
std::array<Float4, 4> compositorUniform(const std::optional<LEDTextPaint>& paint, double timeSeconds, float opacity);

// Rainbow hue phase at a time: fract(0.12 × t), keeping the sign of t.
double rainbowPhase(double timeSeconds);

// One visible character of a rasterised text, as uploaded to the GPU (32 bytes).
struct LEDTextPaintCluster {
  // Ink rectangle (min x, min y, max x, max y) as fractions of the mask, origin top-left.
  Float4 bounds{};
  // Index of the cluster in its list, then zeros.
  Float4 info{};

  friend bool operator==(const LEDTextPaintCluster&, const LEDTextPaintCluster&) = default;
};
static_assert(sizeof(LEDTextPaintCluster) == 32);

}  // namespace lumivane
