#include "platform/desktop/file_manager_reveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace lumivane {
namespace {

// The call blocks the main thread, so a file manager that does not answer must not hold it long.
constexpr int revealTimeoutMilliseconds = 2000;

bool showItemsOverDBus(const QString& path) {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
  return bus.call(call, QDBus::Block, revealTimeoutMilliseconds).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

void revealInFileManager(const QString& path) {
  if (showItemsOverDBus(path)) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

}  // namespace lumivane
