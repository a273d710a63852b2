#include "shell/menu_items.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QMenu>

#include <utility>

namespace lumivane {

QString literalMenuText(const QString& text) {
  QString escaped = text;
  return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QAction* addMessageItem(QMenu& menu, const QString& message) {
  // A menu draws an item on one line: a line break would be measured and drawn as a space, so
  // the lines stand side by side before the text is measured. (Messages hold no tabs, which would
  // start the column of keyboard shortcuts.)
  QString line = message;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QFontMetrics metrics(menu.font());
  const QString shown = metrics.elidedText(line, Qt::ElideMiddle, metrics.averageCharWidth() * kMessageItemCharacters);
  QAction* action = menu.addAction(literalMenuText(shown));
  // A menu takes an item's text for its tooltip unless one is set: the whole message then.
  action->setToolTip(message);
  menu.setToolTipsVisible(true);
  return action;
}

QMenu* addSubmenu(QMenu& menu, const QString& title) {
  auto* submenu = new QMenu(title, &menu);
  // The item belongs to the menu, so emptying the menu deletes it; the submenu, a child widget
  // the menu keeps, follows it.
  auto* item = new QAction(title, &menu);
  item->setMenu(submenu);
  menu.addAction(item);
  QObject::connect(item, &QObject::destroyed, submenu, &QObject::deleteLater);
  return submenu;
}

QMenu* addPicker(QMenu& menu, const QString& title, const std::vector<PickerChoice>& choices) {
  QMenu* picker = addSubmenu(menu, title);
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
  QAction* action = addCommand(menu, title, std::move(flip));
  action->setCheckable(true);
  action->setChecked(on);
  return action;
}

QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> run) {
  QAction* action = menu.addAction(title);
  QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
  return action;
}

QAction* addTextItem(QMenu& menu, const QString& text) {
  QAction* action = menu.addAction(text);
  action->setEnabled(false);
  return action;
}

}  // namespace lumivane
