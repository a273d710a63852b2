/*
 * Pairs one override cursor with an event filter on the whole application; hidden_ says both are
 * in place, so show() undoes each once.
 */
#include "platform/desktop/cursor_hider.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

namespace lumivane {

CursorHider::~CursorHider() {
  // Without an application there is no cursor or filter left to undo.
  if (hidden_ && QCoreApplication::instance() != nullptr) show();
}

void CursorHider::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  if (!hidden) {
    show();
    return;
  }
  hidden_ = true;
  restingPosition_ = QCursor::pos();
  QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  qApp->installEventFilter(this);
}

void CursorHider::show() {
  hidden_ = false;
  qApp->removeEventFilter(this);
  QGuiApplication::restoreOverrideCursor();
}

bool CursorHider::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<const QMouseEvent*>(event);
    // Hidden at (100, 200), a move to (100, 200) is ignored and one to (101, 200) shows the
    // pointer.
    if (move->globalPosition().toPoint() != restingPosition_) show();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lumivane
