#pragma once

#include <QString>

#include <optional>

namespace lumivane {

// A text band placed along one edge of a frame.
struct FrameBand {
  QString id;
  // "top", "bottom", "left" or "right"; anything else is placed as "top".
  QString edge = QStringLiteral("top");
  // Thickness as a fraction of the stage height (top, bottom) or width (left, right);
  // 0 or less fills the inset strip.
  double sizeNorm = 0;
  // Text source: "mainPrefix", "clock", "caption", anything else shows the message.
  QString role = QStringLiteral("scroll");
  double tintScale = 1.0;
  bool independentOffset = false;
  std::optional<int> prefixMax;  // character limit of a "mainPrefix" band

  friend bool operator==(const FrameBand&, const FrameBand&) = default;
};

}  // namespace lumivane
