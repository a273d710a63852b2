#include "app/app_tray_icon.h"

#include "content/application_icon.h"

#include <QAction>
#include <QPixmap>

namespace lumivane {

AppTrayIcon::AppTrayIcon(std::function<void()> openMainWindow, QAction& quit, QObject* parent)
    : QObject(parent), openMainWindow_(std::move(openMainWindow)) {
  tray_.setIcon(icon());
  tray_.setToolTip(tr("Lumivane"));
  connect(menu_.addAction(tr("Open Lumivane")), &QAction::triggered, this, [this] { openMainWindow_(); });
  menu_.addSeparator();
  menu_.addAction(&quit);
  tray_.setContextMenu(&menu_);
  connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) openMainWindow_();
  });
  if (isAvailable()) tray_.show();
}

bool AppTrayIcon::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QIcon AppTrayIcon::icon() {
  QIcon icon;
  for (const int side : {16, 22, 32, 64}) icon.addPixmap(QPixmap::fromImage(applicationIconImage(side)));
  return icon;
}

}  // namespace lumivane
