#include "ui/menus/board_menu_sign_pickers.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace lumivane {

QMenu* addPicker(QMenu& menu, const QString& title, const std::vector<PickerChoice>& choices) {
  // The item is owned by `menu`, so the menu's clear() before each rebuild deletes it, and the
  // submenu goes with it; a submenu added with addMenu() would outlive every rebuild.
  auto* picker = new QMenu(title, &menu);
  QAction* item = menu.addAction(title);
  item->setMenu(picker);
  QObject::connect(item, &QObject::destroyed, picker, &QObject::deleteLater);
  auto* group = new QActionGroup(picker);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const PickerChoice& choice : choices) {
    QAction* action = picker->addAction(choice.title);
    action->setCheckable(true);
    action->setChecked(choice.checked);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, action, [choose = choice.choose] { choose(); });
  }
  return picker;
}

QAction* addToggle(QMenu& menu, const QString& title, bool on, std::function<void()> flip) {
  QAction* action = menu.addAction(title);
  action->setCheckable(true);
  action->setChecked(on);
  QObject::connect(action, &QAction::triggered, action, [flip = std::move(flip)] { flip(); });
  return action;
}

QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> run) {
  QAction* action = menu.addAction(title);
  QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
  return action;
}

}  // namespace lumivane
