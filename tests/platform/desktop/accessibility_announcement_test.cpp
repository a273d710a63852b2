/*
 * Checks that announcements for screen readers surface as notification widgets in a window. An
 * event filter on the application collects the accessible name of each notification as it is
 * shown, so a test can compare the whole sequence spoken with what still shows at the end. The
 * filter has to exist before the announcements are made, since it sees only later Show events.
 */
#include "platform/desktop/accessibility_announcement.h"

#include "support/accessible_announcements.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::isShowingNotification;
using testing::showingAnnouncements;

// The words of each notification as it appears: what a screen reader speaks.
class AppearingAnnouncements : public QObject {
 public:
  AppearingAnnouncements() { qApp->installEventFilter(this); }
  ~AppearingAnnouncements() override { qApp->removeEventFilter(this); }
  QStringList spoken;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Events for objects of all kinds pass through here, so isWidgetType() has to come before the
    // static_cast.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (isShowingNotification(widget))
        spoken << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    // False lets the event travel on to the widget it was meant for.
    return false;
  }
};

TEST(AccessibilityAnnouncementTest, EachAnnouncementAppearsInTheShownWindowWithoutTakingSpaceOrFocus) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  AppearingAnnouncements appearing;
  announceForAccessibility(&window, QStringLiteral("Paused"));
  announceForAccessibility(&window, QStringLiteral("Resumed"));
  // The same words again are spoken again.
  announceForAccessibility(&window, QStringLiteral("Resumed"));

  EXPECT_EQ(appearing.spoken,
            (QStringList{QStringLiteral("Paused"), QStringLiteral("Resumed"), QStringLiteral("Resumed")}));
  // Three announcements were spoken but one notification is left: a new one takes the place of the
  // one before.
  EXPECT_EQ(showingAnnouncements(), QStringList{QStringLiteral("Resumed")});
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (!isShowingNotification(child)) continue;
    EXPECT_TRUE(child->size().isEmpty());
    EXPECT_EQ(child->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(window.focusWidget(), nullptr);
}

TEST(AccessibilityAnnouncementTest, AWindowNotShownLendsTheActiveWindowElseNothingIsAnnounced) {
  QWidget hidden;
  announceForAccessibility(&hidden, QStringLiteral("Paused"));
  announceForAccessibility(nullptr, QStringLiteral("Paused"));
  EXPECT_TRUE(showingAnnouncements().isEmpty());

  QWidget active;
  active.show();
  QApplication::setActiveWindow(&active);
  announceForAccessibility(&hidden, QStringLiteral("Resumed"));
  EXPECT_EQ(showingAnnouncements(), QStringList{QStringLiteral("Resumed")});
  // The words went to the active window, so the hidden one gained no child widget.
  EXPECT_TRUE(hidden.findChildren<QWidget*>().isEmpty());
}

}  // namespace
}  // namespace lumivane
