#include "platform/desktop/accessibility_announcement.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace lumivane {
namespace {

const QString kAnnouncementLabelName = QStringLiteral("lumivane-announcement");

// Qt 6.4 has no announcement event, so the words become the name of a label that then raises
// an alert, which screen readers speak whatever has the focus.
QLabel* announcementLabel(QWidget* window) {
  if (window == nullptr) {
    // Never shown, and kept until the process ends: deleting a widget after the application
    // object is gone is not allowed, and the window system's side goes with the application.
    static QPointer<QLabel> detached;
    if (detached.isNull()) {
      detached = new QLabel;
      detached->setObjectName(kAnnouncementLabelName);
    }
    return detached;
  }
  auto* label = window->findChild<QLabel*>(kAnnouncementLabelName, Qt::FindDirectChildrenOnly);
  if (label != nullptr) return label;
  label = new QLabel(window);
  label->setObjectName(kAnnouncementLabelName);
  // Zero-size and outside any layout: it holds the words for assistive technology only.
  label->setGeometry(0, 0, 0, 0);
  label->show();
  return label;
}

}  // namespace

void announceForAccessibility(QWidget* window, const QString& text) {
  QLabel* label = announcementLabel(window);
  label->setText(text);
  // Raises the name change itself.
  label->setAccessibleName(text);
  QAccessibleEvent alert(label, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace lumivane
