#include "ui/main_window/glass_panel.h"

#include "ui/window/over_board_window.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace lumivane {
namespace {

constexpr double kCornerRadius = 16;
// The tint over the backdrop: dark, letting lit LED cells show through.
const QColor kFill(0x2b, 0x2b, 0x2e, 0xc8);
const QColor kBorder(0x5a, 0x5a, 0x5f);

}  // namespace

GlassPanel::GlassPanel(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  makeOverBoardWindow(*this);
  QPalette light = palette();
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    light.setColor(role, Qt::white);
  // Children that fill their background let the painted glass through.
  light.setColor(QPalette::Window, Qt::transparent);
  setPalette(light);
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
  painter.fillRect(rect(), kFill);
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
