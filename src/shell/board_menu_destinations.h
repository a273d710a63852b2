#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"

class QMenu;

namespace lumivane {

class SignWindows;

// The last three submenus of the Board menu, each appended to `menu` as one submenu item:
// "Display Destinations", "Meeting Share" and "Participation & Remote".
void addDisplayDestinationsMenu(QMenu& menu, const AppObjects& objects);
// The items of "Display Destinations" themselves, for a menu of their own (the tray panel's).
void addDisplayDestinationItems(QMenu& menu, SignWindows& windows);
void addMeetingShareMenu(QMenu& menu, const AppObjects& objects);
void addParticipationMenu(QMenu& menu, const AppObjects& objects, const MenuServices& services);

}  // namespace lumivane
