#include "surfaces/sign_windows.h"

namespace lumivane {

void SignWindows::reconcile() {
  // With no surface windows to open or close, a layout pass only counts itself.
  ++reconcileCount_;
}

void SignWindows::scheduleReconcile() {
  QMetaObject::invokeMethod(
      this, [this] { reconcile(); }, Qt::QueuedConnection);
}

}  // namespace lumivane
