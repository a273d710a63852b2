#pragma once

#include "model/look/led_glyph_color.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// The colour the LED text lights in: six named colours, the rainbow, or any custom colour.
// Stored by raw string: the case name, or "custom:#RRGGBB" with upper-case digits.
struct DanmakuColorMode {
  enum class Kind { custom, white, warmWhite, red, pink, blue, green, rainbow };

  Kind kind = Kind::white;
  LEDGlyphColor customColor{};  // meaningful only for Kind::custom

  static constexpr DanmakuColorMode named(Kind kind) { return {kind, {}}; }
  static constexpr DanmakuColorMode custom(LEDGlyphColor color) { return {Kind::custom, color}; }
  // The seven named cases in declaration order (custom comes first and has no fixed value).
  static const std::array<DanmakuColorMode, 7>& namedCases();

  static std::optional<DanmakuColorMode> fromRawValue(std::string_view raw);
  static DanmakuColorMode fromJson(const Json& json);

  std::string rawValue() const;
  Json toJson() const { return rawValue(); }

  Float3 rgb() const;
  // The colour handed to object scenes; -1 in every channel asks for the per-cell rainbow.
  Float4 tintVector() const;
  QString shortName() const;
  QString accessibilityLabel() const;

  friend bool operator==(const DanmakuColorMode& a, const DanmakuColorMode& b) {
    return a.kind == b.kind && (a.kind != Kind::custom || a.customColor == b.customColor);
  }
};

// "custom:#" followed by six upper-case hexadecimal digits.
std::string customRawValue(const LEDGlyphColor& color);

// Reads a raw string from JSON; an unreadable string throws the data-corrupted error
// "Unknown <typeName> <string>". Shared by the colour-mode types that use these raw strings.
DanmakuColorMode decodeColorModeRawValue(const Json& json, std::string_view typeName);

}  // namespace lumivane
