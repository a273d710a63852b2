#pragma once

#include "model/look/glyph_color.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// The colour the LED text lights in: six named colours, the rainbow, or any custom colour.
// Stored by raw string: the case name, or "custom:#RRGGBB" with upper-case digits.
struct ColorMode {
  enum class Kind { custom, white, warmWhite, red, pink, blue, green, rainbow };

  Kind kind = Kind::white;
  GlyphColor customColor{};  // meaningful only for Kind::custom

  static constexpr ColorMode named(Kind kind) { return {kind, {}}; }
  static constexpr ColorMode custom(GlyphColor color) { return {Kind::custom, color}; }
  // The seven named cases in declaration order (custom comes first and has no fixed value).
  static const std::array<ColorMode, 7>& namedCases();

  static std::optional<ColorMode> fromRawValue(std::string_view raw);
  static ColorMode fromJson(const Json& json);

  std::string rawValue() const;
  Json toJson() const { return rawValue(); }

  Float3 rgb() const;
  // The colour handed to object scenes; -1 in every channel asks for the per-cell rainbow.
  Float4 tintVector() const;
  QString shortName() const;
  QString accessibilityLabel() const;

  friend bool operator==(const ColorMode& a, const ColorMode& b) {
    return a.kind == b.kind && (a.kind != Kind::custom || a.customColor == b.customColor);
  }
};

// "custom:#" followed by six upper-case hexadecimal digits.
std::string customRawValue(const GlyphColor& color);

// Reads a raw string from JSON; an unreadable string throws the data-corrupted error
// "Unknown <typeName> <string>". Shared by the colour-mode types that use these raw strings.
ColorMode decodeColorModeRawValue(const Json& json, std::string_view typeName);

}  // namespace lumivane
