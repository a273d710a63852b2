#include "surfaces/board_display_presentation.h"

#include "platform/desktop/window_system_effects.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace lumivane {
namespace {

constexpr const char* kIdleInhibitReason = "Lumivane Sign Display";

bool isEscape(const QEvent& event) { return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape; }

}  // namespace

BoardDisplayPresentation::BoardDisplayPresentation(WindowSystemEffects& effects, std::function<void()> onEscape,
                                                   QObject* parent)
    : QObject(parent), effects_(effects), onEscape_(std::move(onEscape)) {}

BoardDisplayPresentation::~BoardDisplayPresentation() {
  if (idleCookie_ != 0) effects_.releaseIdleInhibit(idleCookie_);
}

void BoardDisplayPresentation::update(bool boardDisplayShown) {
  if (!boardDisplayShown) {
    restore();
    return;
  }
  effects_.setCursorHiddenUntilMouseMoves(true);
  // A desktop that refused the inhibition is asked again at the next update.
  if (idleCookie_ == 0) idleCookie_ = effects_.inhibitIdle(QString::fromLatin1(kIdleInhibitReason));
  if (!filtersEscape_) {
    QCoreApplication::instance()->installEventFilter(this);
    filtersEscape_ = true;
  }
}

void BoardDisplayPresentation::restore() {
  effects_.setCursorHiddenUntilMouseMoves(false);
  if (filtersEscape_) {
    QCoreApplication::instance()->removeEventFilter(this);
    filtersEscape_ = false;
  }
  if (idleCookie_ != 0) {
    effects_.releaseIdleInhibit(idleCookie_);
    idleCookie_ = 0;
  }
}

bool BoardDisplayPresentation::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Taken, so that no shortcut of the focused window claims Escape before the press arrives.
      if (!isEscape(*event)) break;
      event->accept();
      return true;
    case QEvent::KeyPress:
      if (!isEscape(*event)) break;
      // Swallowed: the window with the focus never sees it.
      if (onEscape_) onEscape_();
      return true;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lumivane
