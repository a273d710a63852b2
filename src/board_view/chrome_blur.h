#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

// Blur and shadow for the frame chrome, made on images: whatever a drawing puts into a layer is
// blurred there and the layer is drawn back. A blur radius is the standard deviation of the
// Gaussian, in points.

namespace lumivane {

// Blurs a premultiplied ARGB image in place with three box passes each way (close to a
// Gaussian of standard deviation `sigmaPixels`); nothing happens for a radius of 0 or less.
void gaussianBlur(QImage& image, double sigmaPixels);

// Draws `draw` blurred by `radius` points. `area` must hold everything `draw` paints (in the
// painter's coordinates); the layer adds room for the blur around it. A radius of 0 or less
// draws straight into the painter.
void drawBlurred(QPainter& painter, const QRectF& area, double radius, const std::function<void(QPainter&)>& draw);

// Draws `draw` with a drop shadow beneath it: its coverage in `color`, blurred by `radius`
// points and moved by `offset`. The shadow belongs to this drawing alone.
void drawWithDropShadow(QPainter& painter, const QRectF& area, const QColor& color, double radius, QPointF offset,
                        const std::function<void(QPainter&)>& draw);

}  // namespace lumivane
