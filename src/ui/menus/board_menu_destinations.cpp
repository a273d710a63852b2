#include "ui/menus/board_menu_destinations.h"

namespace lumivane {

// Filled in by the destination submenus.
void addDisplayDestinationsMenu(QMenu&, const MainWindowObjects&) {}
void addMeetingShareMenu(QMenu&, const MainWindowObjects&) {}
void addParticipationMenu(QMenu&, const MainWindowObjects&, const MenuServices&) {}

}  // namespace lumivane
