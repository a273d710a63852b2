#include "ui/inspector/qr_preview.h"

#include <QPainter>

namespace lumivane {

QRPreview::QRPreview(QWidget* parent) : QWidget(parent) { setFixedSize(kSide, kSide); }

void QRPreview::setImage(QImage image) {
  image_ = std::move(image);
  update();
}

void QRPreview::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  // Nearest neighbour: a smoothed stretch would blur the module edges a reader looks for.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), image_);
}

}  // namespace lumivane
