#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace lumivane {

// The building blocks of menus that are emptied and rebuilt each time they are about to show.

// Shown as it stands: an ampersand would otherwise mark a keyboard accelerator and vanish.
QString literalMenuText(const QString& text);

// A menu item standing for a message the user wrote, appended to `menu`. A menu draws each item
// on one line, so the message's lines are shown side by side, cut in the middle (its start and
// end tell messages apart best) to at most kMessageItemCharacters average characters of the
// menu's font; the whole message is the item's tooltip, and the menu shows tooltips.
inline constexpr int kMessageItemCharacters = 40;
QAction* addMessageItem(QMenu& menu, const QString& message);

// A submenu item appended to `menu`; the submenu goes with its item when the menu is emptied
// for the next rebuild (a submenu added with QMenu::addMenu would outlive every rebuild).
QMenu* addSubmenu(QMenu& menu, const QString& title);

// One entry of a picker: its title, whether it carries the checkmark, and what choosing it does.
struct PickerChoice {
  QString title;
  bool checked = false;
  std::function<void()> choose;
};

// A picker: a submenu titled `title` holding one exclusive checkable item per choice, in order.
// At most one choice should be checked; none is fine (a value no item stands for).
QMenu* addPicker(QMenu& menu, const QString& title, const std::vector<PickerChoice>& choices);

// An on/off item, checked while on; choosing it calls `flip`.
QAction* addToggle(QMenu& menu, const QString& title, bool on, std::function<void()> flip);

// A plain command item; choosing it calls `run`.
QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> run);

// A greyed-out line of text that does nothing.
QAction* addTextItem(QMenu& menu, const QString& text);

}  // namespace lumivane
