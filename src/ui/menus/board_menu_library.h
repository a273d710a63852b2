#pragma once

#include "shell/app_objects.h"

class QMenu;

namespace lumivane {

// The Board menu's library: "Saved" (while there are saved signs), "Templates", and "Recent"
// with the divider after it (while there are recent messages), appended to `menu`.
void addLibraryMenus(QMenu& menu, const AppObjects& objects);

}  // namespace lumivane
