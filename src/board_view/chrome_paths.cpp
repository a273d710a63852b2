/*
 * Builds the chrome's outlines as QPainterPath values and cuts stretches out of finished paths.
 * The continuous rectangle maps one corner template onto four corners and hands over to the
 * circular one when its corners would not fit. Trimming works on the flattened path, measuring
 * distance along its segments. Nothing is kept between calls.
 */
#include "board_view/chrome_paths.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumivane {
namespace {

// How far along each edge a continuous corner reaches, and its cubic curves' points, in units of
// the radius, for the top-right corner measured from the corner (x inwards from the right edge,
// y downwards from the top edge). The other corners are its mirror images.
constexpr double kContinuousReach = 1.52866483;
struct CornerCurve {
  QPointF control1;
  QPointF control2;
  QPointF end;
};
// Each curve starts where the previous one ends, the first at (kContinuousReach, 0). The third
// mirrors the first with x and y swapped, so the corner is symmetrical about its diagonal.
constexpr CornerCurve kCornerCurves[] = {
    {{1.08849323, 0.0}, {0.86840689, 0.02088253}, {0.66993427, 0.06480404}},
    {{0.37997346, 0.17799017}, {0.17799017, 0.37997346}, {0.06480404, 0.66993427}},
    {{0.02088253, 0.86840689}, {0.0, 1.08849323}, {0.0, kContinuousReach}},
};

double lengthOf(const QPolygonF& polyline) {
  double length = 0;
  for (qsizetype i = 1; i < polyline.size(); ++i) length += QLineF(polyline[i - 1], polyline[i]).length();
  return length;
}

}  // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, double radius) {
  const QRectF r = rect.normalized();
  const double shortSide = std::min(r.width(), r.height());
  if (radius <= 0) {
    QPainterPath path;
    path.addRect(r);
    return path;
  }
  // Two corners share each side, so each may use at most half the short one. A radius of 10
  // reaches about 15.29: a short side of 31 keeps the continuous shape, 30 falls back.
  if (kContinuousReach * radius > shortSide / 2) return circularRoundedRect(r, radius);

  // Each corner maps the top-right template through its own axes: `along` points back along the
  // edge that enters the corner, `across` into the rectangle along the edge that leaves it.
  struct Corner {
    QPointF origin;
    QPointF along;
    QPointF across;
  };
  // The order is clockwise, and the loop below relies on it: its lineTo draws the straight edge
  // from the previous corner's end to this corner's start.
  const Corner corners[] = {
      {r.topRight(), {-1, 0}, {0, 1}},
      {r.bottomRight(), {0, -1}, {-1, 0}},
      {r.bottomLeft(), {1, 0}, {0, -1}},
      {r.topLeft(), {0, 1}, {1, 0}},
  };
  auto map = [&](const Corner& corner, QPointF unit) {
    return corner.origin + corner.along * (unit.x() * radius) + corner.across * (unit.y() * radius);
  };
  QPainterPath path;
  path.moveTo(map(corners[3], {0, kContinuousReach}));
  for (const Corner& corner : corners) {
    path.lineTo(map(corner, {kContinuousReach, 0}));
    for (const CornerCurve& curve : kCornerCurves) {
      path.cubicTo(map(corner, curve.control1), map(corner, curve.control2), map(corner, curve.end));
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath circularRoundedRect(const QRectF& rect, double radius) {
  const QRectF r = rect.normalized();
  // Normalising first keeps the upper limit from being negative, as std::clamp needs its bounds in
  // order.
  const double c = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  QPainterPath path;
  if (c <= 0) {
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
  }
  const double d = 2 * c;
  path.moveTo(r.left() + c, r.top());
  path.lineTo(r.right() - c, r.top());
  // Qt measures arc angles counter-clockwise from three o'clock, so the negative sweep runs
  // clockwise on screen.
  path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
  path.lineTo(r.right(), r.bottom() - c);
  path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
  path.lineTo(r.left() + c, r.bottom());
  path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
  path.lineTo(r.left(), r.top() + c);
  path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
  path.closeSubpath();
  return path;
}

QPainterPath trimmedPath(const QPainterPath& path, double start, double end) {
  start = std::clamp(start, 0.0, 1.0);
  end = std::clamp(end, 0.0, 1.0);
  if (start <= 0 && end >= 1) return path;
  // Written as a negation so that a NaN fraction also ends here.
  if (!(end > start)) return {};

  std::vector<QPolygonF> polylines;
  double total = 0;
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    polylines.push_back(polygon);
    total += lengthOf(polygon);
  }
  if (total <= 0) return {};
  const double from = start * total;
  const double to = end * total;

  QPainterPath trimmed;
  double walked = 0;
  for (const QPolygonF& polyline : polylines) {
    // Reset for each subpath, so the result starts anew there instead of bridging the gap with a
    // line.
    bool drawing = false;
    for (qsizetype i = 1; i < polyline.size(); ++i) {
      const QLineF piece(polyline[i - 1], polyline[i]);
      const double length = piece.length();
      const double pieceStart = walked;
      const double pieceEnd = walked + length;
      walked = pieceEnd;
      // Skipping zero lengths also protects the divisions below.
      if (length <= 0 || pieceEnd <= from || pieceStart >= to) continue;
      // On a single 100-long line trimmed from 0.25 to 0.75, these give the points at 25 and 75.
      const QPointF a = piece.pointAt(std::max(0.0, (from - pieceStart) / length));
      const QPointF b = piece.pointAt(std::min(1.0, (to - pieceStart) / length));
      if (!drawing) {
        trimmed.moveTo(a);
        drawing = true;
      }
      trimmed.lineTo(b);
    }
  }
  return trimmed;
}

}  // namespace lumivane
