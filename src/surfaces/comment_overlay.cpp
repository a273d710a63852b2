#include "surfaces/comment_overlay.h"

#include "platform/defaults.h"

namespace lumivane {

CommentOverlay::CommentOverlay(Defaults& defaults, QObject* parent)
    : ObservableObject(parent), enabled_(defaults.boolean(QString::fromLatin1(kEnabledKey)).value_or(false)) {}

void CommentOverlay::sync() {
  // With no overlay windows to open or close, a pass only counts itself.
  ++syncCount_;
}

void CommentOverlay::scheduleSync() {
  QMetaObject::invokeMethod(
      this, [this] { sync(); }, Qt::QueuedConnection);
}

}  // namespace lumivane
