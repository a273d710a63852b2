#include "ui/library/library_symbols.h"

#include "platform/bundle.h"

#include <QIcon>
#include <QPainter>

#include <optional>

namespace lumivane {
namespace {

QString fileName(LibrarySymbol symbol) {
  switch (symbol) {
    case LibrarySymbol::xmark:
      return QStringLiteral("xmark");
    case LibrarySymbol::clockArrowCirclepath:
      return QStringLiteral("clock-arrow-circlepath");
    case LibrarySymbol::checkmarkCircleFill:
      return QStringLiteral("checkmark-circle-fill");
    case LibrarySymbol::qrcode:
      break;
  }
  return QStringLiteral("qrcode");
}

}  // namespace

QPixmap librarySymbol(LibrarySymbol symbol, const QColor& colour, int size, qreal devicePixelRatio) {
  const std::optional<QString> path =
      Bundle::resourcePath(fileName(symbol), QStringLiteral("svg"), QStringLiteral("Icons"));
  if (!path) return {};
  const int pixels = qRound(size * devicePixelRatio);
  QPixmap pixmap = QIcon(*path).pixmap(QSize(pixels, pixels));
  if (pixmap.isNull()) return {};
  // The drawings are white ink on clear, with black where a shape is cut out (the check in the
  // filled circle). A premultiplied pixel's brightness is then the coverage of white ink alone,
  // which becomes the mask the colour is filled through.
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = qRgba(0, 0, 0, qGreen(line[x]));
  }
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), colour);
  painter.end();
  QPixmap tinted = QPixmap::fromImage(image);
  tinted.setDevicePixelRatio(devicePixelRatio);
  return tinted;
}

}  // namespace lumivane
