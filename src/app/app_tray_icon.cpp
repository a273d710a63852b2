#include "app/app_tray_icon.h"

#include "app/tray_panel_popup.h"
#include "content/application_icon.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>

namespace lumivane {

AppTrayIcon::AppTrayIcon(std::function<void()> openMainWindow, QAction& quit, PanelMaker makePanel, QObject* parent)
    : QObject(parent), openMainWindow_(std::move(openMainWindow)), makePanel_(std::move(makePanel)) {
  tray_.setIcon(icon());
  tray_.setToolTip(tr("Lumivane"));
  if (makePanel_) {
    connect(menu_.addAction(tr("Open Panel", "tray menu item that opens the tray's panel")), &QAction::triggered, this,
            [this] { popup().open(tray_.geometry()); });
  }
  connect(menu_.addAction(tr("Open Lumivane")), &QAction::triggered, this, [this] { openMainWindow_(); });
  menu_.addSeparator();
  menu_.addAction(&quit);
  tray_.setContextMenu(&menu_);
  connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (makePanel_) {
      // A double click reports a click first: the panel has opened already.
      if (reason == QSystemTrayIcon::Trigger) togglePanel();
    } else if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
      openMainWindow_();
    }
  });
  // Shown whether or not a tray runs now: the icon goes into any tray that appears later.
  tray_.show();
  // Without a tray (none yet, or its host ended, the desktop's panel restarting) there is no way
  // back once the last window closes: closing it then quits.
  connect(qApp, &QGuiApplication::lastWindowClosed, this, [] {
    if (!isAvailable()) QCoreApplication::quit();
  });
}

// The popup holds widgets over the shared objects: it goes with the icon, before them.
AppTrayIcon::~AppTrayIcon() = default;

void AppTrayIcon::togglePanel() {
  if (!makePanel_) {
    openMainWindow_();
    return;
  }
  popup().toggle(tray_.geometry());
}

TrayPanelPopup& AppTrayIcon::popup() {
  if (!popup_) popup_ = std::make_unique<TrayPanelPopup>(makePanel_());
  return *popup_;
}

bool AppTrayIcon::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QIcon AppTrayIcon::icon() {
  QIcon icon;
  for (const int side : {16, 22, 32, 64}) icon.addPixmap(QPixmap::fromImage(applicationIconImage(side)));
  return icon;
}

}  // namespace lumivane
