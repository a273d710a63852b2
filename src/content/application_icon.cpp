/*
 * Paints nine round lamps on a transparent square, each centred in its own cell.
 */
#include "content/application_icon.h"

#include <QPainter>

namespace lumivane {

QImage applicationIconImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A side of zero or less gives a null image, which cannot be painted on.
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xff, 0xb0, 0x20));
  const double cell = side / 3.0;
  // At side 96 a cell is 32 and a lamp 23.04, leaving 4.48 around it.
  const double lamp = cell * 0.72;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.drawEllipse(QRectF(column * cell + (cell - lamp) / 2, row * cell + (cell - lamp) / 2, lamp, lamp));
    }
  }
  return image;
}

}  // namespace lumivane
