/*
 * Picks a window on screen, finds or makes its announcement child, and turns the words into that
 * child's accessible name before showing it. Making the first child installs a factory for the
 * whole process, which recognises such children by object name and gives them the Notification
 * role. The child belongs to its window and goes with it.
 */
#include "platform/desktop/accessibility_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace lumivane {
namespace {

const QString kElementName = QStringLiteral("lumivane-announcement");

bool isAnnouncementElement(const QObject* object) {
  return object != nullptr && object->isWidgetType() && object->objectName() == kElementName;
}

// Seen by assistive technology as a notification named by its words.
class AnnouncementElement : public QAccessibleWidget {
 public:
  explicit AnnouncementElement(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->accessibleName();
    return QAccessibleWidget::text(kind);
  }
};

// Null leaves other objects to Qt's remaining factories.
QAccessibleInterface* announcementFactory(const QString&, QObject* object) {
  if (!isAnnouncementElement(object)) return nullptr;
  return new AnnouncementElement(static_cast<QWidget*>(object));
}

QWidget* announcementElement(QWidget& window) {
  // Direct children only, so an element inside a nested dialog is not taken for this window's own.
  auto* element = window.findChild<QWidget*>(kElementName, Qt::FindDirectChildrenOnly);
  if (element != nullptr) return element;
  // Installed before the element exists, since Qt keeps the first interface it makes for an
  // object.
  static const bool installed = [] {
    QAccessible::installFactory(announcementFactory);
    return true;
  }();
  (void)installed;
  element = new QWidget(&window);
  element->setObjectName(kElementName);
  element->setFocusPolicy(Qt::NoFocus);
  element->setAttribute(Qt::WA_TransparentForMouseEvents);
  element->setGeometry(0, 0, 0, 0);
  return element;
}

}  // namespace

void announceForAccessibility(QWidget* window, const QString& text) {
  // An open popup (the tray panel) holds the keyboard before any window.
  QWidget* shown = window != nullptr && window->isVisible() ? window : QApplication::activePopupWidget();
  if (shown == nullptr) shown = QApplication::activeWindow();
  if (shown == nullptr) return;
  QWidget* element = announcementElement(*shown);
  // Each appearance is one announcement.
  element->hide();
  // Named while hidden, so the words are in place when the element appears.
  element->setAccessibleName(text);
  element->show();
}

}  // namespace lumivane
