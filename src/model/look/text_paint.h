#pragma once

#include "model/json/raw_enum.h"
#include "model/look/color_mode.h"
#include "model/look/glyph_color.h"

#include <array>
#include <optional>
#include <variant>

namespace lumivane {

// How the lit glyphs of a text are coloured beyond one colour mode.
struct TextPaint {
  enum class Axis { horizontal, vertical };
  enum class Scope { text, character };

  struct Solid {
    ColorMode color;
    friend bool operator==(const Solid&, const Solid&) = default;
  };
  struct Gradient {
    GlyphColor start;
    GlyphColor end;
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
  static TextPaint fromJson(const Json& json);

  friend bool operator==(const TextPaint&, const TextPaint&) = default;
};

template <>
struct RawEnumCases<TextPaint::Axis> {
  using E = TextPaint::Axis;
  static constexpr std::array cases = {std::pair{E::horizontal, "horizontal"}, std::pair{E::vertical, "vertical"}};
};

template <>
struct RawEnumCases<TextPaint::Scope> {
  using E = TextPaint::Scope;
  static constexpr std::array cases = {std::pair{E::text, "text"}, std::pair{E::character, "character"}};
};

// The paint part of an object compositor layer's uniforms: vectors A, B, C and D (always 0).
// C's first lane is the paint kind: 0 none or solid, 1 gradient, 2 rainbow.
std::array<Float4, 4> compositorUniform(const std::optional<TextPaint>& paint, double timeSeconds, float opacity);

// Rainbow hue phase at a time: fract(0.12 × t), keeping the sign of t.
double rainbowPhase(double timeSeconds);

// One visible character of a rasterised text, as uploaded to the GPU (32 bytes).
struct TextPaintCluster {
  // Ink rectangle (min x, min y, max x, max y) as fractions of the mask, origin top-left.
  Float4 bounds{};
  // Index of the cluster in its list, then zeros.
  Float4 info{};

  friend bool operator==(const TextPaintCluster&, const TextPaintCluster&) = default;
};
static_assert(sizeof(TextPaintCluster) == 32);

}  // namespace lumivane
