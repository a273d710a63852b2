#include "ui/menus/board_menu_sign_items.h"

namespace lumivane {

// Filled in by the sign pickers.
void addMotionItems(QMenu&, const MainWindowObjects&) {}
void addLookItems(QMenu&, const MainWindowObjects&) {}

}  // namespace lumivane
