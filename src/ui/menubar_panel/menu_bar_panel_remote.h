#pragma once

#include "ui/main_window/main_window_objects.h"
#include "ui/menus/menu_services.h"

class QVBoxLayout;

namespace lumivane {

// The panel's "Display Destinations" menu and "Participation & Remote" group, appended to
// `stack` in order.
void addPanelRemoteSection(QVBoxLayout& stack, const MainWindowObjects& objects, const MenuServices& services);

}  // namespace lumivane
