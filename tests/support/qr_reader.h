#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <zbar.h>

namespace lumivane::testing {

// What an independent QR reader (zbar) finds in a picture: the text of every QR code it can
// read, as a phone's camera would see the picture in grey.
inline QStringList readQRCodes(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  zbar::ImageScanner scanner;
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  QByteArray pixels;
  pixels.reserve(grey.width() * grey.height());
  for (int y = 0; y < grey.height(); ++y) {
    pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
  }
  zbar::Image image(static_cast<unsigned>(grey.width()), static_cast<unsigned>(grey.height()), "Y800",
                    pixels.constData(), static_cast<unsigned long>(pixels.size()));
  scanner.scan(image);
  QStringList texts;
  for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol) {
    texts << QString::fromStdString(symbol->get_data());
  }
  image.set_data(nullptr, 0);
  return texts;
}

}  // namespace lumivane::testing
