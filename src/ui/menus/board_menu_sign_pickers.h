#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace lumivane {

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

// A plain command item.
QAction* addCommand(QMenu& menu, const QString& title, std::function<void()> run);

}  // namespace lumivane
