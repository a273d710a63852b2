#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"

class QVBoxLayout;

namespace lumivane {

// The panel's "Display Destinations" menu and "Participation & Remote" group, appended to
// `stack` in order.
void addPanelRemoteSection(QVBoxLayout& stack, const AppObjects& objects, const MenuServices& services);

}  // namespace lumivane
