#include "surfaces/share_window_geometry.h"

#include <algorithm>
#include <cmath>

namespace lumivane {

namespace {

int scaled(int length, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(length) * numerator / denominator));
}

}  // namespace

QSize shareWindowSizeKeepingRatio(QSize size, QSize previous, QSize ratio, QSize minimum, QSize maximum) {
  if (ratio.width() <= 0 || ratio.height() <= 0) return size;
  // Rounding either way may leave a pixel; a size whose height is its width's, rounded, keeps the
  // ratio, and every size this returns is such a size.
  const bool keepsRatio = size.height() == scaled(size.width(), ratio.height(), ratio.width());
  const bool fits = !maximum.isValid() || (size.width() <= maximum.width() && size.height() <= maximum.height());
  if (keepsRatio && fits && size.width() >= minimum.width() && size.height() >= minimum.height()) return size;
  const bool onlyHeightChanged =
      previous.isValid() && size.width() == previous.width() && size.height() != previous.height();
  int width = onlyHeightChanged ? scaled(size.height(), ratio.width(), ratio.height()) : size.width();
  if (maximum.isValid()) {
    // The widest width whose height, rounded, still fits: the height rounds to at most the
    // maximum height since the width is rounded down from it.
    const int widthForMaximumHeight = maximum.height() * ratio.width() / ratio.height();
    width = std::min({width, maximum.width(), widthForMaximumHeight});
  }
  // The smallest width whose height still reaches the minimum height.
  const int widthForMinimumHeight = (minimum.height() * ratio.width() + ratio.height() - 1) / ratio.height();
  width = std::max({width, minimum.width(), widthForMinimumHeight});
  return QSize(width, scaled(width, ratio.height(), ratio.width()));
}

Qt::Edges shareWindowResizeEdges(QPointF point, QSize size, int margin) {
  Qt::Edges edges;
  if (point.x() < margin) edges |= Qt::LeftEdge;
  if (point.x() >= size.width() - margin) edges |= Qt::RightEdge;
  if (point.y() < margin) edges |= Qt::TopEdge;
  if (point.y() >= size.height() - margin) edges |= Qt::BottomEdge;
  return edges;
}

}  // namespace lumivane
