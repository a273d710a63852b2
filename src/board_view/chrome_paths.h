#pragma once

#include <QPainterPath>
#include <QRectF>

// Path shapes of the frame chrome. Pure geometry; rectangles are taken normalised.

namespace lumivane {

// A rounded rectangle with continuous corners: each corner eases out of the straight edge over
// about 1.53 × radius (three cubic curves), without the kink where a circular arc meets a line.
// A radius too large for that ease falls back to circular corners, at most half the short side.
// Clockwise on screen from the top edge.
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

// A rounded rectangle with circular corners of `radius` (at most half the short side), one
// closed subpath running clockwise on screen from the end of the top-left corner.
QPainterPath circularRoundedRect(const QRectF& rect, double radius);

// The stretch of `path` from `start` to `end`, fractions of its length (clamped to 0...1), as an
// open polyline following the flattened path. The whole range gives the path unchanged; an empty
// or reversed range gives an empty path.
QPainterPath trimmedPath(const QPainterPath& path, double start, double end);

}  // namespace lumivane
