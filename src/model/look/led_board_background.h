#pragma once

#include "model/look/led_glyph_color.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// The colour or animated pattern behind the LED cells.
struct LEDBoardBackground {
  enum class Kind {
    custom,
    black,
    navyBlack,
    charcoal,
    studioBlue,
    burgundy,
    forest,
    indigo,
    ambientNoise,
    discoWall,
    crossScan,
    graphicEQ
  };

  Kind kind = Kind::black;
  LEDGlyphColor customColor{};  // meaningful only for Kind::custom

  static constexpr LEDBoardBackground named(Kind kind) { return {kind, {}}; }
  static constexpr LEDBoardBackground custom(LEDGlyphColor color) { return {Kind::custom, color}; }

  // Also reads the older "matrixGrid" as crossScan; writing never produces it.
  static std::optional<LEDBoardBackground> fromRawValue(std::string_view raw);
  static LEDBoardBackground fromJson(const Json& json);

  std::string rawValue() const;
  Json toJson() const { return rawValue(); }
  // The plain colour; patterned backgrounds give black.
  Float3 color() const;
  QString label() const;

  friend bool operator==(const LEDBoardBackground& a, const LEDBoardBackground& b) {
    return a.kind == b.kind && (a.kind != Kind::custom || a.customColor == b.customColor);
  }
};

}  // namespace lumivane
