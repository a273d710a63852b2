/*
 * Draws the matrix as a square RGB image, one pixel per module, dark modules black on white, with
 * `margin` white pixels on every side.
 */
#include "content/qr_matrix.h"

#include <cstdint>
#include <limits>

namespace lumivane {

QImage QRMatrix::makeImage(int margin) const {
  if (!isValid() || margin < 0) return {};
  // Summed in 64 bits so that a huge margin cannot overflow int before the check; size 21 with
  // margin 4 gives 29.
  const std::int64_t side = std::int64_t{size} + 2 * std::int64_t{margin};
  if (side > std::numeric_limits<int>::max()) return {};
  QImage image(static_cast<int>(side), static_cast<int>(side), QImage::Format_RGB32);
  if (image.isNull()) return {};  // too large to allocate
  image.fill(Qt::white);
  const QRgb black = qRgb(0, 0, 0);
  for (int row = 0; row < size; ++row) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(margin + row));
    for (int column = 0; column < size; ++column) {
      if (isDark(row, column)) line[margin + column] = black;
    }
  }
  return image;
}

}  // namespace lumivane
