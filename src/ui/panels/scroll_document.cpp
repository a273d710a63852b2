#include "ui/panels/scroll_document.h"

#include "ui/panels/pane_scroller_style.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lumivane {

ScrollDocument::ScrollDocument(QWidget* parent, std::function<bool()> increaseContrast)
    : QScrollArea(parent), holder_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setViewportMargins(0, 0, 0, 0);
  // No Tab stop of its own (it would be an invisible one): the keyboard moves through the
  // controls inside, and the area scrolls each one into view as it takes the focus.
  setFocusPolicy(Qt::NoFocus);
  viewport()->setAutoFillBackground(false);
  installPaneScroller(*this, std::move(increaseContrast));

  auto* layout = new QVBoxLayout(holder_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addStretch(1);  // short content stays at the top
  setWidgetResizable(true);
  setWidget(holder_);
  holder_->setAutoFillBackground(false);  // setWidget turns it on

  // Content wider than the visible area is cut, never scrolled sideways.
  QScrollBar* sideways = horizontalScrollBar();
  connect(sideways, &QScrollBar::rangeChanged, sideways, [sideways] { sideways->setRange(0, 0); });

  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, &ScrollDocument::settle);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollDocument::noteScroll);
  // Presses reach the widget under the pointer first, wherever it lies in the document, so the
  // shield watches the application's events and keeps to the document's own.
  qApp->installEventFilter(this);
}

void ScrollDocument::setContent(QWidget* content) {
  if (content_ == content) return;
  auto* layout = static_cast<QVBoxLayout*>(holder_->layout());
  if (content_) {
    // Deleted later: the content may be replaced from one of its own handlers.
    content_->hide();
    layout->removeWidget(content_);
    content_->deleteLater();
  }
  content_ = content;
  if (content_) {
    layout->insertWidget(0, content_);
    content_->show();
  }
}

void ScrollDocument::noteScroll() {
  scrolling_ = true;
  settle_.start();
}

void ScrollDocument::settle() { scrolling_ = false; }

bool ScrollDocument::isInDocument(QObject* object) const {
  if (!object->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(object);
  return widget == viewport() || viewport()->isAncestorOf(widget);
}

bool ScrollDocument::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && isInDocument(watched)) {
    // The area scrolls to a control that Tab moves to from another inside it, not to one the
    // keyboard enters it at (from the pane's header above, or back from below).
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      ensureWidgetVisible(static_cast<QWidget*>(watched));
    }
    return false;
  }
  if (!scrolling_ && !swallowingPress_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (!isInDocument(watched)) return false;
      // A press let through starts afresh, should a swallowed press have lost its release.
      swallowingPress_ = scrolling_;
      return scrolling_;
    case QEvent::MouseButtonDblClick:  // the second press of a double click, already swallowed or not
      return scrolling_ && isInDocument(watched);
    case QEvent::MouseMove:
      return swallowingPress_ && isInDocument(watched);
    case QEvent::MouseButtonRelease:
      if (!swallowingPress_ || !isInDocument(watched)) return false;
      if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) swallowingPress_ = false;
      return true;
    case QEvent::Wheel: {
      // The viewport itself scrolls the document already.
      if (!scrolling_ || watched == viewport() || !isInDocument(watched)) return false;
      const auto* wheel = static_cast<QWheelEvent*>(event);
      // Only the vertical part: the document never moves sideways.
      QWheelEvent vertical(wheel->position(), wheel->globalPosition(), QPoint(0, wheel->pixelDelta().y()),
                           QPoint(0, wheel->angleDelta().y()), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                           wheel->inverted(), wheel->source(), wheel->pointingDevice());
      if (vertical.angleDelta().y() != 0 || vertical.pixelDelta().y() != 0) {
        QCoreApplication::sendEvent(verticalScrollBar(), &vertical);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace lumivane
