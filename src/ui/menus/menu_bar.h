#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"

class QMainWindow;
class QUndoStack;

namespace lumivane {

class AppCommands;

// Gives `window` its menu bar: "Lumivane", "Edit", "View", "Board", "Window" and "Help", each
// filled anew from the shared objects whenever it is about to show, so that titles, checkmarks
// and conditional items follow them. The Board menu's shortcut commands are added to `window`
// once, as permanent actions, so their keys work while the menu is closed. Edit acts on the
// focused text input, else on `undoStack`. `commands` and `undoStack` outlive the window's menus.
void installMenuBar(QMainWindow& window, const AppObjects& objects, const MenuServices& services, AppCommands& commands,
                    QUndoStack& undoStack);

}  // namespace lumivane
