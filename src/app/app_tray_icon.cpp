#include "app/app_tray_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace lumivane {

AppTrayIcon::AppTrayIcon(std::function<void()> openMainWindow, QObject* parent)
    : QObject(parent), openMainWindow_(std::move(openMainWindow)) {
  tray_.setIcon(icon());
  tray_.setToolTip(tr("Lumivane"));
  connect(menu_.addAction(tr("Open Lumivane")), &QAction::triggered, this, [this] { openMainWindow_(); });
  menu_.addSeparator();
  QAction* quit = menu_.addAction(tr("Quit"));
  quit->setShortcut(QKeySequence::Quit);
  connect(quit, &QAction::triggered, qApp, &QApplication::quit);
  tray_.setContextMenu(&menu_);
  connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) openMainWindow_();
  });
  if (isAvailable()) tray_.show();
}

bool AppTrayIcon::isAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

QIcon AppTrayIcon::icon() {
  QIcon icon;
  for (const int side : {16, 22, 32, 64}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xb0, 0x20));
    const double cell = side / 3.0;
    const double lamp = cell * 0.72;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        painter.drawEllipse(QRectF(column * cell + (cell - lamp) / 2, row * cell + (cell - lamp) / 2, lamp, lamp));
      }
    }
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace lumivane
