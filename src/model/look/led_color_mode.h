#pragma once

#include "model/look/danmaku_color_mode.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace lumivane {

// The LED colour of recipe styles and colour slots. It has the cases, payload and raw
// strings of DanmakuColorMode, and converts to and from it case for case (a custom colour
// keeps its RGB); only its decoding error and spoken labels are its own.
struct LEDColorMode {
  using Kind = DanmakuColorMode::Kind;

  Kind kind = Kind::white;
  LEDGlyphColor customColor{};  // meaningful only for Kind::custom

  constexpr LEDColorMode() = default;
  constexpr LEDColorMode(Kind caseKind, LEDGlyphColor color) : kind(caseKind), customColor(color) {}
  constexpr explicit LEDColorMode(const DanmakuColorMode& mode) : kind(mode.kind), customColor(mode.customColor) {}
  constexpr explicit operator DanmakuColorMode() const { return {kind, customColor}; }

  static constexpr LEDColorMode named(Kind kind) { return {kind, {}}; }
  static constexpr LEDColorMode custom(LEDGlyphColor color) { return {Kind::custom, color}; }

  // The raw strings of DanmakuColorMode, read by the same rules.
  static std::optional<LEDColorMode> fromRawValue(std::string_view raw);
  // An unreadable string throws the data-corrupted error "Unknown LED color mode <string>".
  static LEDColorMode fromJson(const Json& json);

  std::string rawValue() const { return DanmakuColorMode(*this).rawValue(); }
  Json toJson() const { return rawValue(); }

  QString accessibilityLabel() const;

  friend bool operator==(const LEDColorMode& a, const LEDColorMode& b) {
    return DanmakuColorMode(a) == DanmakuColorMode(b);
  }
};

}  // namespace lumivane
