#include "platform/desktop/accessibility_announcement.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace lumivane {
namespace {

// What a screen reader is told is the label's accessible name (the alert itself only reaches a
// platform with assistive technology running, which tests do not have).
const QString kLabelName = QStringLiteral("lumivane-announcement");

std::vector<QLabel*> announcementLabels(const QWidget& window) {
  const QList<QLabel*> labels = window.findChildren<QLabel*>(kLabelName);
  return {labels.begin(), labels.end()};
}

std::vector<QLabel*> detachedAnnouncementLabels() {
  std::vector<QLabel*> labels;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && label->objectName() == kLabelName) labels.push_back(label);
  }
  return labels;
}

TEST(AccessibilityAnnouncementTest, EachWindowsOneLabelCarriesItsLastWords) {
  QWidget first;
  QWidget second;
  first.show();
  announceForAccessibility(&first, QStringLiteral("Paused"));
  announceForAccessibility(&second, QStringLiteral("Paused"));
  announceForAccessibility(&first, QStringLiteral("Resumed"));

  const std::vector<QLabel*> firstLabels = announcementLabels(first);
  ASSERT_EQ(firstLabels.size(), 1U);
  EXPECT_EQ(firstLabels[0]->text(), QStringLiteral("Resumed"));
  EXPECT_EQ(firstLabels[0]->accessibleName(), QStringLiteral("Resumed"));
  // Present for assistive technology, yet nothing on screen.
  EXPECT_TRUE(firstLabels[0]->isVisible());
  EXPECT_TRUE(firstLabels[0]->size().isEmpty());

  const std::vector<QLabel*> secondLabels = announcementLabels(second);
  ASSERT_EQ(secondLabels.size(), 1U);
  EXPECT_EQ(secondLabels[0]->accessibleName(), QStringLiteral("Paused"));
}

TEST(AccessibilityAnnouncementTest, WithoutAWindowOneHiddenLabelIsReused) {
  announceForAccessibility(nullptr, QStringLiteral("Paused"));
  announceForAccessibility(nullptr, QStringLiteral("Resumed"));

  const std::vector<QLabel*> labels = detachedAnnouncementLabels();
  ASSERT_EQ(labels.size(), 1U);
  EXPECT_EQ(labels[0]->accessibleName(), QStringLiteral("Resumed"));
  EXPECT_FALSE(labels[0]->isVisible());
}

}  // namespace
}  // namespace lumivane
