/*
 * Fills the three callables with captureless lambdas over Qt's static calls; copying needs a
 * running QGuiApplication, which owns the clipboard.
 */
#include "shell/menu_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostInfo>

namespace lumivane {

MenuServices MenuServices::desktop() {
  return {
      .hostName = [] { return QHostInfo::localHostName(); },
      .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
      .copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
  };
}

}  // namespace lumivane
