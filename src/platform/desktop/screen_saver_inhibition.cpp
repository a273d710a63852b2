#include "platform/desktop/screen_saver_inhibition.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLoggingCategory>

namespace lumivane {
namespace {

Q_LOGGING_CATEGORY(screenSaverLog, "lumivane.desktop.screensaver")

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interface = QStringLiteral("org.freedesktop.ScreenSaver");
// The application name the screen saver lists beside the reason.
const QString applicationName = QStringLiteral("Lumivane");
// The call blocks the main thread, so a screen saver that does not answer must not hold it long.
constexpr int inhibitTimeoutMilliseconds = 1000;

QDBusMessage screenSaverCall(const QString& method) {
  return QDBusMessage::createMethodCall(service, path, interface, method);
}

}  // namespace

std::uint32_t inhibitScreenSaver(const QDBusConnection& bus, const QString& reason) {
  if (!bus.isConnected()) return 0;
  QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
  call << applicationName << reason;
  const QDBusMessage reply = bus.call(call, QDBus::Block, inhibitTimeoutMilliseconds);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
    qCInfo(screenSaverLog) << "The screen saver could not be inhibited:" << reply.errorMessage();
    return 0;
  }
  bool isNumber = false;
  const uint cookie = reply.arguments().constFirst().toUInt(&isNumber);
  return isNumber ? cookie : 0;
}

void releaseScreenSaverInhibition(const QDBusConnection& bus, std::uint32_t cookie) {
  if (cookie == 0 || !bus.isConnected()) return;
  QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
  call << cookie;
  bus.send(call);
}

}  // namespace lumivane
