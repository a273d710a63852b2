/*
 * Opens the GPU submission gate once launching ends, and answers a reopen request by showing the
 * main window when none is visible.
 */
#include "shell/app_delegate.h"

#include "platform/gpu/submission_gate.h"

namespace lumivane {

void AppDelegate::launchFinished() { gpu::SubmissionGate::shared().markLaunched(); }

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows) {
  if (hasVisibleWindows) return true;
  if (openMainWindow) openMainWindow();
  return false;
}

}  // namespace lumivane
