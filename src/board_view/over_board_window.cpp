#include "board_view/over_board_window.h"

#include <QWidget>
#include <QWindow>

namespace lumivane {

void makeOverBoardWindow(QWidget& widget) {
  widget.setAttribute(Qt::WA_DontCreateNativeAncestors);
  widget.setAttribute(Qt::WA_NativeWindow);
}

void placeOverBoard(QWidget& widget, const QWidget& anchor, const QRect& rect) {
  QWidget* host = anchor.window();
  if (host == &widget) return;
  if (widget.parentWidget() != host) {
    // Reparenting hides a widget: it keeps whether it was shown.
    const bool shown = !widget.isHidden();
    widget.setParent(host);
    widget.setVisible(shown);
  }
  widget.setGeometry(host == &anchor ? rect : QRect(anchor.mapTo(host, rect.topLeft()), rect.size()));
}

void raiseOverBoard(std::initializer_list<QWidget*> widgets) {
  for (QWidget* widget : widgets) {
    if (!widget || widget->isHidden()) continue;
    // Qt's order of siblings first, so that it paints and delivers input in this order too;
    // then the window system's, which Qt skips when its own list already has the widget last.
    widget->raise();
    if (QWindow* handle = widget->windowHandle()) handle->raise();
  }
}

}  // namespace lumivane
