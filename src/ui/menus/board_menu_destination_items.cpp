#include "ui/menus/board_menu_destination_items.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace lumivane {

QString literalMenuText(const QString& text) {
  QString escaped = text;
  return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QMenu* addSubmenu(QMenu& menu, const QString& title) {
  auto* submenu = new QMenu(title, &menu);
  // The item belongs to the menu, so emptying the menu deletes it; the submenu, a child widget
  // the menu keeps, follows it, or every rebuild would leave one more hidden submenu behind.
  auto* item = new QAction(title, &menu);
  item->setMenu(submenu);
  menu.addAction(item);
  QObject::connect(item, &QObject::destroyed, submenu, &QObject::deleteLater);
  return submenu;
}

QAction* addToggle(QMenu& menu, const QString& title, bool on, std::function<void()> flip) {
  QAction* item = addCommand(menu, title, std::move(flip));
  item->setCheckable(true);
  item->setChecked(on);
  return item;
}

QAction* addTextItem(QMenu& menu, const QString& text) {
  QAction* item = menu.addAction(text);
  item->setEnabled(false);
  return item;
}

QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> run) {
  QAction* item = menu.addAction(title);
  QObject::connect(item, &QAction::triggered, &menu, [run = std::move(run)] { run(); });
  return item;
}

}  // namespace lumivane
