/*
 * Encodes the application icon once and keeps it for the life of the process, as PNG bytes and as
 * a data address built from those same bytes. A failure is kept as an empty value too, so it is
 * not retried.
 */
#include "remote/pages/application_icon_uri.h"

#include "content/application_icon.h"

#include <QBuffer>

namespace lumivane {
namespace {

QByteArray makeIconPNG() {
  const QImage icon = applicationIconImage(64);
  QByteArray png;
  QBuffer buffer(&png);
  // The tests run in this order so that a null image is not encoded; a failed save discards
  // whatever already reached png.
  if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) || !icon.save(&buffer, "PNG")) return {};
  return png;
}

}  // namespace

const QByteArray& applicationIconPNG() {
  static const QByteArray png = makeIconPNG();
  return png;
}

const QString& applicationIconDataURI() {
  static const QString uri = applicationIconPNG().isEmpty() ? QString()
                                                            : QStringLiteral("data:image/png;base64,") +
                                                                  QString::fromLatin1(applicationIconPNG().toBase64());
  return uri;
}

}  // namespace lumivane
