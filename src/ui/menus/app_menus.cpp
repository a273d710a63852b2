/*
 * Fills the application, View, Window and Help menus from the current state. Each populate
 * function clears its menu and builds it afresh, so ticks and optional items are as fresh as the
 * last call and must be rebuilt to follow a change. The items forward to the command, pane and
 * presentation objects, which they hold by reference, so those objects must outlive the items.
 */
#include "ui/menus/app_menus.h"

#include "ui/menus/app_commands.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/presentation.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <functional>

namespace lumivane {
namespace {

// These are free functions without a class's tr(), so the translation context is spelled out; a
// translation filed under another context is not found, and the source text shows instead.
QString text(const char* source, const char* comment = nullptr) {
  return QCoreApplication::translate("lumivane::AppMenus", source, comment);
}

// A title as a menu item shows it: a lone "&" would mark the next letter as the item's key.
QString itemTitle(QString title) { return title.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The menu owns the action, so clearing the menu deletes it together with its connection, and
// repeated filling does not pile up handlers.
QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> command) {
  QAction* action = menu.addAction(title);
  QObject::connect(action, &QAction::triggered, &menu, [command = std::move(command)] { command(); });
  return action;
}

// The tick is set before the connection is made, so building the menu never calls `set`; in the
// other order, an item that starts ticked would write its state back.
QAction* addToggle(QMenu& menu, const QString& title, bool on, std::function<void(bool)> set) {
  QAction* action = menu.addAction(title);
  action->setCheckable(true);
  action->setChecked(on);
  QObject::connect(action, &QAction::toggled, &menu, [set = std::move(set)](bool value) { set(value); });
  return action;
}

}  // namespace

void populateApplicationMenu(QMenu& menu, AppCommands& commands) {
  // Deletes the actions the menu owns. The shared Quit action belongs to AppCommands, so it
  // survives and can be added again below.
  menu.clear();
  addCommand(menu, text("About Lumivane"), [&commands] { commands.showAbout(); })->setMenuRole(QAction::AboutRole);
  addCommand(menu, text("Check for Updates…"), [&commands] { commands.checkForUpdates(); });
  // Both callables are tested first, because calling an empty std::function throws.
  if (commands.canMoveToApplications && commands.moveToApplications && commands.canMoveToApplications()) {
    addCommand(menu, text("Move to Applications Folder…"), [&commands] { commands.moveToApplications(); });
  }
  menu.addSeparator();
  QAction* settings = addCommand(menu, text("Settings…"), [&commands] { commands.openSettings(); });
  settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
  settings->setMenuRole(QAction::PreferencesRole);
  menu.addSeparator();
  menu.addAction(&commands.quitAction());
}

void populateViewMenu(QMenu& menu, PaneState& navigation, Presentation& presentation) {
  menu.clear();
  addToggle(menu, text("Library"), navigation.libraryVisible(),
            [&navigation](bool on) { navigation.setLibraryVisible(on); });
  addToggle(menu, text("Inspector"), navigation.inspectorVisible(),
            [&navigation](bool on) { navigation.setInspectorVisible(on); });
  for (const Pane pane : allCases<Pane>()) {
    // Unlike the toolbar's pane buttons, these never hide the inspector.
    addCommand(menu, itemTitle(title(pane)), [&navigation, pane] {
      // The page is chosen before the inspector is shown, so a hidden inspector appears with the
      // right pane already set.
      navigation.setPage(pane);
      navigation.setInspectorVisible(true);
    });
  }
  menu.addSeparator();
  addToggle(menu, text("Presentation", "View menu: hide all editing chrome"), presentation.isOn(),
            [&presentation](bool on) { presentation.setIsOn(on); });
}

void populateWindowMenu(QMenu& menu, AppCommands& commands) {
  menu.clear();
  addCommand(menu, text("Lumivane"), [&commands] { commands.openMainWindow(); });
  // The tray is asked about last, once both callables are known to be set; if there is a tray, the
  // menu keeps its first item alone.
  if (commands.lacksTray && commands.openPanel && commands.lacksTray()) {
    addCommand(menu, text("Tray Panel", "Window menu: the tray's panel as a window, where there is no tray"),
               [&commands] { commands.openPanel(); });
  }
}

void populateHelpMenu(QMenu& menu, AppCommands& commands) {
  menu.clear();
  addCommand(menu, text("Lumivane Help"), [&commands] { commands.showHelp(); });
}

}  // namespace lumivane
