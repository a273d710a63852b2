#pragma once

#include "ui/main_window/main_window_objects.h"

#include <QString>

class QMenu;

namespace lumivane {

// The Board menu's library: "Saved" (while there are saved signs), "Templates", and "Recent"
// with the divider after it (while there are recent messages), appended to `menu`.
void addLibraryMenus(QMenu& menu, const MainWindowObjects& objects);

// A text of the user's or of a template as a menu item's text: shown as it stands, with no
// mnemonic.
QString menuItemText(const QString& text);

}  // namespace lumivane
