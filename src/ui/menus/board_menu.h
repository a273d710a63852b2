#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"

#include <QList>

class QAction;
class QMenu;
class QObject;

namespace lumivane {

// Fills the Board menu (emptied first) from the shared objects' current state; the menu bar
// calls it each time the menu is about to show.
void populateBoardMenu(QMenu& menu, const AppObjects& objects, const MenuServices& services);

// The five sign commands with keyboard shortcuts, as permanent application-wide actions owned by
// `owner`: they work in every window of the application and give way to a focused text input.
QList<QAction*> makeBoardShortcutActions(QObject& owner, const AppObjects& objects);

}  // namespace lumivane
