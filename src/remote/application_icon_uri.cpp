/*
 * Encodes the icon as PNG in memory and wraps it as a data address, built on the first call and
 * then kept for the process, an empty result included.
 */
#include "remote/application_icon_uri.h"

#include "content/application_icon.h"

#include <QBuffer>

namespace lumivane {
namespace {

QString makeIconDataURI() {
  const QImage icon = applicationIconImage(64);
  QByteArray png;
  QBuffer buffer(&png);
  if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) || !icon.save(&buffer, "PNG")) return {};
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

}  // namespace

const QString& applicationIconDataURI() {
  static const QString uri = makeIconDataURI();
  return uri;
}

}  // namespace lumivane
