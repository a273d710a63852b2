#include "platform/desktop/window_frame_memory.h"

#include "platform/defaults.h"
#include "platform/desktop/window_placement.h"

#include <QEvent>

#include <optional>

namespace lumivane {

WindowFrameMemory::WindowFrameMemory(QWidget& window, Defaults& defaults, QString key, QObject* parent)
    : QObject(parent), window_(&window), defaults_(defaults), key_(std::move(key)) {
  saveSoon_.setSingleShot(true);
  saveSoon_.setInterval(kSaveDelayMilliseconds);
  connect(&saveSoon_, &QTimer::timeout, this, &WindowFrameMemory::save);
  window.installEventFilter(this);
}

WindowFrameMemory::~WindowFrameMemory() {
  if (window_ && window_->isVisible()) save();
}

bool WindowFrameMemory::restore() {
  const std::optional<QByteArray> frame = defaults_.bytes(key_);
  if (!window_ || !frame || frame->isEmpty()) return false;
  const QRect before = window_->geometry();
  if (!window_->restoreGeometry(*frame)) {
    window_->setGeometry(before);
    return false;
  }
  window_->setGeometry(frameKeptInside(window_->geometry(), availableAreaFor(window_)));
  return true;
}

void WindowFrameMemory::save() {
  saveSoon_.stop();
  if (window_) defaults_.set(key_, window_->saveGeometry());
}

bool WindowFrameMemory::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        // Only what the user sees is worth keeping; the moves of a window being made are not.
        if (window_->isVisible()) saveSoon_.start();
        break;
      case QEvent::Close:
        // Not at every hide: changing a window's flags hides it and shows it again.
        save();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace lumivane
