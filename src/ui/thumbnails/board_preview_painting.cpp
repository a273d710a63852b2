/*
 * Paints a preview from a BoardPreviewLook alone, without knowing the widget. The layers go from
 * back to front: black board, picture, outline, focus ring, check mark. Only the first two are
 * clipped to the rounded rectangle; the strokes are inset instead.
 */
#include "ui/thumbnails/board_preview_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumivane {
namespace {

constexpr qreal kCheckMarkPadding = 4;
// The caption font is this much of the body font.
constexpr qreal kCaptionScale = 0.85;
constexpr qreal kFocusRingWidth = 2;

void paintCheckMark(QPainter& painter, const BoardPreviewLook& look) {
  QFont caption = look.font;
  // A font sized in pixels has no positive point size, so 10 points stand in; a 13-point font
  // gives 11.05.
  caption.setPointSizeF(caption.pointSizeF() > 0 ? caption.pointSizeF() * kCaptionScale : 10);
  const qreal diameter = QFontMetricsF(caption).height();
  // QRect::right() is one less than the true edge, hence the 1: for bounds from 0 with width 100
  // and a disc of 14, x is 99 + 1 - 4 - 14 = 82.
  const qreal x = look.direction == Qt::RightToLeft ? look.bounds.right() + 1 - kCheckMarkPadding - diameter
                                                    : look.bounds.left() + kCheckMarkPadding;
  const QRectF disc(x, look.bounds.top() + kCheckMarkPadding, diameter, diameter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(previewAccentColor(look.palette));
  painter.drawEllipse(disc);

  QPainterPath check;
  check.moveTo(disc.left() + 0.28 * diameter, disc.top() + 0.52 * diameter);
  check.lineTo(disc.left() + 0.44 * diameter, disc.top() + 0.68 * diameter);
  check.lineTo(disc.left() + 0.73 * diameter, disc.top() + 0.34 * diameter);
  // Scales with the disc but never goes below 1.5: a diameter of 14 gives 1.68.
  QPen pen(Qt::white, std::max<qreal>(1.5, diameter * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(check);
}

}  // namespace

// The active group is asked for whatever the window's state, so the accent does not change when
// the window loses focus.
QColor previewAccentColor(const QPalette& palette) { return palette.color(QPalette::Active, QPalette::Highlight); }

void paintBoardPreview(QPainter& painter, const BoardPreviewLook& look) {
  // Paired with the restore() at the end, so the caller's pen, brush, clip and hints come back
  // unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF bounds(look.bounds);
  QPainterPath outline;
  outline.addRoundedRect(bounds, look.cornerRadius, look.cornerRadius);
  painter.setClipPath(outline);
  painter.fillRect(bounds, Qt::black);
  if (!look.picture.isNull()) {
    // The picture's pixels may not match the bounds, for instance just after a resize.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(bounds, look.picture);
  }
  painter.setClipping(false);

  // The stroke lies inside the bounds: inset by half its width.
  const qreal width = look.highlighted ? 2 : 1;
  QColor stroke = look.highlighted ? previewAccentColor(look.palette) : QColor(255, 255, 255);
  if (!look.highlighted) stroke.setAlphaF(0.16f);
  const QRectF inset = bounds.adjusted(width / 2, width / 2, -width / 2, -width / 2);
  painter.setPen(QPen(stroke, width));
  painter.setBrush(Qt::NoBrush);
  // The radius shrinks with the inset to keep the corners parallel: 8 with a 2-pixel stroke
  // becomes 7.
  painter.drawRoundedRect(inset, look.cornerRadius - width / 2, look.cornerRadius - width / 2);

  if (look.showsFocus) {
    // Inside the outline, on the board's black edge, so it reads on any window colour and beside
    // the accent of a highlighted preview.
    const qreal ringInset = width + kFocusRingWidth / 2;
    // The ring touches the outline without covering it: it spans 2 to 4 from the edge when
    // highlighted, 1 to 3 otherwise.
    const QRectF ring = bounds.adjusted(ringInset, ringInset, -ringInset, -ringInset);
    const qreal radius = std::max<qreal>(0, look.cornerRadius - ringInset);
    painter.setPen(QPen(Qt::white, kFocusRingWidth));
    painter.drawRoundedRect(ring, radius, radius);
  }

  if (look.showsCheckMark) paintCheckMark(painter, look);
  painter.restore();
}

}  // namespace lumivane
