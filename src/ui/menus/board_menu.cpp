#include "ui/menus/board_menu.h"

#include <QMenu>

namespace lumivane {

// Filled in by the Board menu.
void populateBoardMenu(QMenu& menu, const MainWindowObjects&, const MenuServices&) { menu.clear(); }

QList<QAction*> makeBoardShortcutActions(QObject&, const MainWindowObjects&) { return {}; }

}  // namespace lumivane
