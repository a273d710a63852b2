#pragma once

// Controls as assistive technology reaches them: through Qt's accessibility interfaces, from a
// window down, by name and role, and pressed through their actions.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace lumivane::testing {

// The actions that act on a control (not merely focus it).
inline QStringList actingActions(QAccessibleInterface& control) {
  QStringList acting;
  if (QAccessibleActionInterface* actions = control.actionInterface()) {
    for (const QString& action : actions->actionNames()) {
      if (action != QAccessibleActionInterface::setFocusAction()) acting << action;
    }
  }
  return acting;
}

// Calls `visit` for every interface beneath `root` (itself included) that is not invisible.
inline void walkAccessible(QAccessibleInterface* root, const std::function<void(QAccessibleInterface&)>& visit,
                           int depth = 0) {
  if (!root || !root->isValid() || root->state().invisible || depth > 64) return;
  visit(*root);
  for (int i = 0; i < root->childCount(); ++i) walkAccessible(root->child(i), visit, depth + 1);
}

struct AccessibleControl {
  QString name;
  QAccessible::Role role;
  QStringList actions;
};

// Every control beneath `root` that assistive technology can act on.
inline std::vector<AccessibleControl> actingControls(QWidget& root) {
  std::vector<AccessibleControl> controls;
  walkAccessible(QAccessible::queryAccessibleInterface(&root), [&](QAccessibleInterface& control) {
    const QStringList actions = actingActions(control);
    if (!actions.isEmpty()) controls.push_back({control.text(QAccessible::Name), control.role(), actions});
  });
  return controls;
}

inline std::string describe(const std::vector<AccessibleControl>& controls) {
  std::string text;
  for (const AccessibleControl& control : controls) {
    text += "role " + std::to_string(control.role) + " \"" + control.name.toStdString() + "\" [" +
            control.actions.join(QLatin1Char(',')).toStdString() + "]\n";
  }
  return text;
}

// The first visible control beneath `root` named `name` that has `action`, or null.
inline QAccessibleInterface* findAccessible(QWidget& root, const QString& name,
                                            const QString& action = QAccessibleActionInterface::pressAction()) {
  QAccessibleInterface* found = nullptr;
  walkAccessible(QAccessible::queryAccessibleInterface(&root), [&](QAccessibleInterface& control) {
    if (!found && control.text(QAccessible::Name) == name && actingActions(control).contains(action)) found = &control;
  });
  return found;
}

// Presses the control named `name` as assistive technology does; false when there is none.
inline bool pressAccessible(QWidget& root, const QString& name,
                            const QString& action = QAccessibleActionInterface::pressAction()) {
  QAccessibleInterface* control = findAccessible(root, name, action);
  if (!control) return false;
  control->actionInterface()->doAction(action);
  return true;
}

}  // namespace lumivane::testing
