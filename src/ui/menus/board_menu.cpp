/*
 * Rebuilds the Board menu from scratch out of the shared objects' current state. What the previous
 * build left goes first, then the message commands, the library, the motion and look items and the
 * destination submenus are appended in display order. Titles and checkmarks are fixed at build
 * time, while the commands behind them act on the shared objects when chosen.
 */
#include "ui/menus/board_menu.h"

#include "model/sign/transport.h"
#include "shell/board_commands.h"
#include "shell/board_menu_destinations.h"
#include "ui/menus/board_menu_library.h"
#include "ui/menus/board_menu_shortcuts.h"
#include "ui/menus/board_menu_sign_items.h"

#include <QCoreApplication>
#include <QMenu>

namespace lumivane {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("BoardMenu", text); }

// The menu is the connection's context object, so the command can no longer run once the menu is
// destroyed.
void addCommand(QMenu& menu, const QString& text, std::function<void()> command) {
  QObject::connect(menu.addAction(text), &QAction::triggered, &menu, std::move(command));
}

// Edit Message… to Pause: the message and the board's running state.
void addMessageCommands(QMenu& menu, const AppObjects& objects) {
  addCommand(menu, titleShowingKeys(BoardShortcut::editMessage), [objects] { editMessage(objects); });
  addCommand(menu, tr("Back to Message"), [objects] { backToMessage(objects); });
  menu.addSeparator();
  addCommand(menu, titleShowingKeys(BoardShortcut::sendMessage), [objects] { sendMessage(objects); });
  QAction* savedBoard = menu.addAction(titleShowingKeys(BoardShortcut::savedBoard));
  savedBoard->setCheckable(true);
  // Qt flips the checkmark by itself on a click; the next rebuild reads the real state again.
  savedBoard->setChecked(boardIsSaved(objects));
  QObject::connect(savedBoard, &QAction::triggered, &menu, [objects] { toggleSavedBoard(objects); });
  addCommand(menu, titleShowingKeys(BoardShortcut::stopBoard), [objects] { stopBoard(objects); });
  addCommand(menu, titleShowingKeys(BoardShortcut::clearBoard), [objects] { clearBoard(objects); });
  // The wording follows the state at build time: a paused transport offers Resume, a running one
  // Pause, and both call the same toggle.
  addCommand(menu, objects.transport.isPaused() ? tr("Resume") : tr("Pause"), [objects] { togglePause(objects); });
}

}  // namespace

void populateBoardMenu(QMenu& menu, const AppObjects& objects, const MenuServices& services) {
  // The submenus of the previous build are the menu's children, which clearing leaves behind.
  const QList<QMenu*> previousSubmenus = menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
  menu.clear();
  // Deletion waits for the event loop, so a submenu is not destroyed while one of its own signals
  // is being delivered.
  for (QMenu* submenu : previousSubmenus) submenu->deleteLater();

  addMessageCommands(menu, objects);
  menu.addSeparator();
  addLibraryMenus(menu, objects);
  addMotionItems(menu, objects);
  menu.addSeparator();
  addLookItems(menu, objects);
  menu.addSeparator();
  addDisplayDestinationsMenu(menu, objects);
  addMeetingShareMenu(menu, objects);
  addParticipationMenu(menu, objects, services);
}

}  // namespace lumivane
