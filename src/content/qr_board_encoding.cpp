#include "content/qr_board.h"

#include <qrencode.h>

#include <QByteArray>

#include <memory>

namespace lumivane {

std::optional<QRBoard::Matrix> QRBoard::makeMatrix(const QString& text) {
  const QString trimmed = text.trimmed();
  // UTF-8 takes at least one byte per UTF-16 unit, so a longer text cannot fit and is not
  // converted at all (a pasted document stays cheap).
  if (trimmed.isEmpty() || trimmed.size() > kMaxEncodedBytes) return std::nullopt;
  const QByteArray bytes = trimmed.toUtf8();
  if (bytes.size() > kMaxEncodedBytes) return std::nullopt;

  // Byte mode over the exact bytes: the C-string entry points would stop at an embedded NUL and
  // encode a different, shorter link.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                        QR_ECLEVEL_M),
      &QRcode_free);
  if (!code || !code->data || !Matrix::isVersionSize(code->width)) return std::nullopt;

  Matrix matrix;
  matrix.size = code->width;
  const auto count = static_cast<std::size_t>(matrix.size) * static_cast<std::size_t>(matrix.size);
  matrix.cells.resize(count);
  // Bit 0 of each module byte is the module's colour (1 dark); the other bits describe its role.
  for (std::size_t i = 0; i < count; ++i) matrix.cells[i] = (code->data[i] & 1) != 0;
  return matrix;
}

}  // namespace lumivane
