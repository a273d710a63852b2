/*
 * Checks the preset messages and their order, and that a translation changes their words but not
 * the opening hours.
 */
#include "content/template_messages.h"

#include "platform/bundle.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QString kOpeningHours = QStringLiteral("\n10:00 \u2013 19:00");

TEST(TemplateMessagesTest, SevenPresetsInOrder) {
  EXPECT_EQ(templateMessages(), QStringList({"Welcome!", "Now open", "Now open" + kOpeningHours, "Now closed",
                                             "Thank you!", "Happy birthday!", "Be right back"}));
}

TEST(TemplateMessagesTest, OpeningHoursStayAsTheyAreInAnotherLanguage) {
  QTranslator german;
  ASSERT_TRUE(german.load(QLocale(QStringLiteral("de")), QStringLiteral("lumivane"), QStringLiteral("_"),
                          Bundle::resourceDirectory() + QStringLiteral("/translations")));
  QCoreApplication::installTranslator(&german);
  const QStringList presets = templateMessages();
  // Removed before the checks, because a failed ASSERT returns at once and would leave German
  // installed for later tests.
  QCoreApplication::removeTranslator(&german);

  ASSERT_EQ(presets.size(), 7);
  // Shows that the translation took effect; otherwise the next check would prove nothing.
  EXPECT_NE(presets[1], "Now open");
  EXPECT_EQ(presets[2], presets[1] + kOpeningHours);
}

}  // namespace
}  // namespace lumivane
