#pragma once

#include "model/look/glyph_color.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// The colour or animated pattern behind the LED cells.
struct BoardBackground {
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
  GlyphColor customColor{};  // meaningful only for Kind::custom

  static constexpr BoardBackground named(Kind kind) { return {kind, {}}; }
  static constexpr BoardBackground custom(GlyphColor color) { return {Kind::custom, color}; }

  // Also reads the older "matrixGrid" as crossScan; writing never produces it.
  static std::optional<BoardBackground> fromRawValue(std::string_view raw);
  static BoardBackground fromJson(const Json& json);

  std::string rawValue() const;
  Json toJson() const { return rawValue(); }
  // The plain colour; patterned backgrounds give black.
  Float3 color() const;
  QString label() const;

  friend bool operator==(const BoardBackground& a, const BoardBackground& b) {
    return a.kind == b.kind && (a.kind != Kind::custom || a.customColor == b.customColor);
  }
};

}  // namespace lumivane
