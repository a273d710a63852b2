#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace lumivane {

// Shown as it stands: an ampersand would otherwise mark a keyboard accelerator and vanish.
QString literalMenuText(const QString& text);

// A submenu item appended to `menu`; the submenu goes with its item when the menu is emptied
// for the next rebuild.
QMenu* addSubmenu(QMenu& menu, const QString& title);

// A toggle item, checked while `on`; choosing it calls `flip`.
QAction* addToggle(QMenu& menu, const QString& title, bool on, std::function<void()> flip);

// A greyed-out line of text that does nothing.
QAction* addTextItem(QMenu& menu, const QString& text);

// A command item; choosing it calls `run`.
QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> run);

}  // namespace lumivane
