#pragma once

#include "ui/main_window/main_window_objects.h"
#include "ui/menus/menu_services.h"

class QMenu;

namespace lumivane {

// The last three submenus of the Board menu, each appended to `menu` as one submenu item:
// "Display Destinations", "Meeting Share" and "Participation & Remote".
void addDisplayDestinationsMenu(QMenu& menu, const MainWindowObjects& objects);
void addMeetingShareMenu(QMenu& menu, const MainWindowObjects& objects);
void addParticipationMenu(QMenu& menu, const MainWindowObjects& objects, const MenuServices& services);

}  // namespace lumivane
