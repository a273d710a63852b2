#pragma once

#include <QPointF>
#include <QSizeF>

namespace lumivane {

// Banner scrolling speed at a speed multiplier of 1.
inline constexpr double kBannerScrollPointsPerSecond = 96;
// Longest time one clock step advances the banner: after a stalled or late frame the text moves
// on smoothly instead of jumping.
inline constexpr double kMaxBannerScrollStepSeconds = 0.1;

// Top-left origin of the banner's text block in its field (y grows downwards). A still banner is
// centred. A scrolling one enters at the far edge, crosses the field and runs on half a field
// more before entering again: the cycle is the text's extent plus 1.5 fields, at least 1 point.
// `traveled` keeps its sign in the wrap, so a negative distance places the text past the edge.
QPointF bannerScrollOrigin(bool still, bool vertical, QSizeF field, QSizeF text, double traveledPoints);

// `origin` moved to the nearest corner of a cell of `cellSize` (a grid starting at the field's
// origin), so text always lights the same cells whatever fraction of a cell centring or the
// scroll left over. Unchanged when a side of the cell is not finite and positive.
QPointF placedOnWholeCells(QPointF origin, QSizeF cellSize);

// Distance the banner scrolls over a clock step of `elapsedSeconds`, capped at
// kMaxBannerScrollStepSeconds; a negative or unknown step moves nothing.
double bannerScrollStep(double elapsedSeconds, double speedMultiplier);

}  // namespace lumivane
