#include "ui/menus/menu_bar.h"

#include "ui/menus/app_commands.h"
#include "ui/menus/app_menus.h"
#include "ui/menus/board_menu.h"
#include "ui/menus/edit_menu.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <functional>

namespace lumivane {
namespace {

QString text(const char* source, const char* comment = nullptr) {
  return QCoreApplication::translate("lumivane::MenuBar", source, comment);
}

// A menu of the bar, filled now and again each time it is about to show.
QMenu* addRebuiltMenu(QMenuBar& bar, const QString& title, std::function<void(QMenu&)> populate) {
  QMenu* menu = bar.addMenu(title);
  populate(*menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, populate = std::move(populate)] { populate(*menu); });
  return menu;
}

// Alt and a letter opens a menu of the bar, as desktop users expect: each title is marked at
// its first letter that no title before it took. A title without such a letter of the Latin
// alphabet (a Japanese one, say) stays unmarked.
void markMnemonics(QMenuBar& bar) {
  QSet<QChar> taken;
  for (QAction* action : bar.actions()) {
    QString title = action->text();
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < title.size(); ++i) {
      const QChar letter = title.at(i).toLower();
      if (letter < QLatin1Char('a') || letter > QLatin1Char('z') || taken.contains(letter)) continue;
      taken.insert(letter);
      title.insert(i, QLatin1Char('&'));
      break;
    }
    action->setText(title);
  }
}

}  // namespace

void installMenuBar(QMainWindow& window, const AppObjects& objects, const MenuServices& services, AppCommands& commands,
                    QUndoStack& undoStack) {
  auto* bar = new QMenuBar(&window);
  addRebuiltMenu(*bar, text("Lumivane"), [&commands](QMenu& menu) { populateApplicationMenu(menu, commands); });
  new EditMenu(*bar->addMenu(text("Edit")), undoStack);
  addRebuiltMenu(*bar, text("View"),
                 [&navigation = objects.navigation, &presentation = objects.presentation](QMenu& menu) {
                   populateViewMenu(menu, navigation, presentation);
                 });

  // The Board menu is filled only when it opens: its keys belong to the permanent actions below.
  QMenu* board = bar->addMenu(text("Board", "Menu title"));
  QObject::connect(board, &QMenu::aboutToShow, board,
                   [board, objects, services] { populateBoardMenu(*board, objects, services); });
  window.addActions(makeBoardShortcutActions(window, objects));

  addRebuiltMenu(*bar, text("Window"), [&commands](QMenu& menu) { populateWindowMenu(menu, commands); });
  addRebuiltMenu(*bar, text("Help"), [&commands](QMenu& menu) { populateHelpMenu(menu, commands); });
  markMnemonics(*bar);
  window.setMenuBar(bar);
}

}  // namespace lumivane
