#pragma once

#include "model/look/color_mode.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// The LED colour of recipe styles and colour slots. It has the cases, payload and raw
// strings of ColorMode, and converts to and from it case for case (a custom colour
// keeps its RGB); only its decoding error and spoken labels are its own.
struct RecipeColorMode {
  using Kind = ColorMode::Kind;

  Kind kind = Kind::white;
  GlyphColor customColor{};  // meaningful only for Kind::custom

  constexpr RecipeColorMode() = default;
  constexpr RecipeColorMode(Kind caseKind, GlyphColor color) : kind(caseKind), customColor(color) {}
  constexpr explicit RecipeColorMode(const ColorMode& mode) : kind(mode.kind), customColor(mode.customColor) {}
  constexpr explicit operator ColorMode() const { return {kind, customColor}; }

  static constexpr RecipeColorMode named(Kind kind) { return {kind, {}}; }
  static constexpr RecipeColorMode custom(GlyphColor color) { return {Kind::custom, color}; }

  // The raw strings of ColorMode, read by the same rules.
  static std::optional<RecipeColorMode> fromRawValue(std::string_view raw);
  // An unreadable string throws the data-corrupted error "Unknown LED color mode <string>".
  static RecipeColorMode fromJson(const Json& json);

  std::string rawValue() const { return ColorMode(*this).rawValue(); }
  Json toJson() const { return rawValue(); }

  QString accessibilityLabel() const;

  friend bool operator==(const RecipeColorMode& a, const RecipeColorMode& b) { return ColorMode(a) == ColorMode(b); }
};

}  // namespace lumivane
