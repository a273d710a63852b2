#pragma once

// What a screen reader is told of announcements: the accessibility notifications showing now,
// found through Qt's accessibility interface as the desktop's accessibility bridge finds them.
#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace lumivane::testing {

inline bool isShowingNotification(QWidget* widget) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
  return element != nullptr && element->role() == QAccessible::Notification && !element->state().invisible;
}

// The words of every notification showing now.
inline QStringList showingAnnouncements() {
  QStringList words;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (isShowingNotification(widget)) words << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }
  return words;
}

}  // namespace lumivane::testing
