#pragma once

#include "app/application_mover.h"

#include <QString>

namespace lumivane {

// The move's alerts as modal message boxes, brought to the front. Their texts arrive
// translated; the buttons are translated here.

// "Move and Relaunch", "Show in Folder" or "Not Now" (also for a box closed otherwise).
ApplicationMover::PromptChoice askMovePromptAlert(const QString& message, const QString& informativeText);
// True for "Replace", false for "Cancel".
bool confirmReplaceAlert(const QString& message);
// True for "Show in Folder", false for "Cancel".
bool showMoveFailureAlert(const QString& message, const QString& informativeText);

}  // namespace lumivane
