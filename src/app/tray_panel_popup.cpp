#include "app/tray_panel_popup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivane {

QPoint trayPopupPosition(QSize size, QRect anchor, QPoint pointer, QRect available) {
  QPoint position = pointer;
  if (anchor.isValid() && !anchor.isEmpty()) {
    const bool iconIsHigh = anchor.center().y() < available.center().y();
    position = QPoint(anchor.left(), iconIsHigh ? anchor.bottom() + 1 : anchor.top() - size.height());
  }
  // Kept on screen: the trailing and lower edges first, so that a popup larger than the screen
  // keeps its top-left corner visible.
  position.setX(std::max(available.left(), std::min(position.x(), available.right() + 1 - size.width())));
  position.setY(std::max(available.top(), std::min(position.y(), available.bottom() + 1 - size.height())));
  return position;
}

TrayPanelPopup::TrayPanelPopup(QWidget* panel) : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(panel);
  // Opening a popup focuses its window's focus widget: the keys then go to the panel, not to the
  // window that was active before.
  panel->setFocus();
}

void TrayPanelPopup::toggle(QRect anchor) {
  // Long enough for the icon's report of the click that closed the popup, short enough that no
  // one clicks twice within it.
  constexpr qint64 kClosingClickMilliseconds = 250;
  if (isVisible()) {
    hide();
  } else if (!sinceClosed_.isValid() || sinceClosed_.elapsed() > kClosingClickMilliseconds) {
    open(anchor);
  }
}

void TrayPanelPopup::hideEvent(QHideEvent* event) {
  sinceClosed_.start();
  QWidget::hideEvent(event);
}

void TrayPanelPopup::open(QRect anchor) {
  adjustSize();
  const QPoint pointer = QCursor::pos();
  const QScreen* screen = QGuiApplication::screenAt(anchor.isEmpty() ? pointer : anchor.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
  move(trayPopupPosition(size(), anchor, pointer, available));
  show();
  raise();
  activateWindow();
}

}  // namespace lumivane
