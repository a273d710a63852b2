#include "ui/main_window/glass_panel.h"

#include "board_view/over_board_window.h"
#include "ui/panels/glass_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace lumivane {
namespace {

constexpr double kCornerRadius = 16;
const QColor kBorder(0x5a, 0x5a, 0x5f);

}  // namespace

GlassPanel::GlassPanel(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  makeOverBoardWindow(*this);
  // Every colour of the controls on the glass comes from one palette of light text on dark
  // fills; Window is transparent, so children that fill their background let the glass through.
  setPalette(glassPalette());
  // What lies beneath the panel's children at its lightest (the tint over a lit board), for
  // whoever checks that their text can be read over it.
  setProperty("paintedBackground", glassOverLitBoard());
  hide();
}

double GlassPanel::cornerRadius() const {
  const double shortSide = std::min(width(), height()) / 2.0;
  return shape_ == Shape::capsule ? shortSide : std::min(kCornerRadius, shortSide);
}

QPainterPath GlassPanel::outline() const {
  QPainterPath path;
  path.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
  return path;
}

void GlassPanel::setOpacity(double opacity) {
  opacity = std::clamp(opacity, 0.0, 1.0);
  if (opacity == opacity_) return;
  opacity_ = opacity;
  update();
}

void GlassPanel::setBackdrop(const QImage& image, QPoint origin) {
  backdrop_ = image;
  backdropOrigin_ = origin;
  update();
}

void GlassPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::black);
  if (!backdrop_.isNull()) painter.drawImage(backdropOrigin_ - pos(), backdrop_);
  painter.setOpacity(opacity_);
  // The tint over the backdrop: dark, letting lit LED cells show through.
  painter.fillRect(rect(), glassTint());
  painter.setPen(QPen(kBorder, 1));
  painter.setBrush(Qt::NoBrush);
  const double radius = cornerRadius();
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

void GlassPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window system clips the native window to the outline; its edge pixels are whole.
  setMask(QRegion(outline().toFillPolygon().toPolygon()));
}

}  // namespace lumivane
