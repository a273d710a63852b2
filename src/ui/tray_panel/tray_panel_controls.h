#pragma once

#include "shell/app_objects.h"

class QVBoxLayout;

namespace lumivane {

// The panel's sign controls, appended to `stack` in order: the message row, "Templates", a
// separator, the overlay picker, the timer row (while the overlay uses the timer), "Paused" and
// "Look".
void addPanelSignControls(QVBoxLayout& stack, const AppObjects& objects);

}  // namespace lumivane
