#pragma once

#include <QPointF>
#include <QSize>
#include <Qt>

namespace lumivane {

// How far inside its border a press grabs the share window's edge for resizing, in pixels.
inline constexpr int kShareWindowResizeMargin = 8;

// The size nearest `size` that keeps `ratio` (width : height, width not below height), is at
// least `minimum` and, when `maximum` is valid, fits in it (the available area of the window's
// screen: a square window as wide as a wide one would be taller than most screens). The height
// follows the width, except when only the height changed since `previous` (a drag of the top or
// bottom edge): then the width follows the height. `minimum` wins over `maximum`. A size that
// already keeps the ratio (its height is its width scaled and rounded), the minimum and the
// maximum comes back unchanged, so correcting a correction changes nothing.
QSize shareWindowSizeKeepingRatio(QSize size, QSize previous, QSize ratio, QSize minimum, QSize maximum = QSize());

// The edges a press at `point` grabs in a window of `size`: those within `margin` of it. None
// away from the border, where a press moves the window instead.
Qt::Edges shareWindowResizeEdges(QPointF point, QSize size, int margin = kShareWindowResizeMargin);

}  // namespace lumivane
