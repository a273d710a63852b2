#include "app/settings_write_alert.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class SettingsWriteAlertTest : public testing::TempDirTest {};

// A settings file that cannot be written loses the user's changes at quit: they are told, once
// for each time saving starts failing, not at every change.
TEST_F(SettingsWriteAlertTest, TheUserIsToldOnceWhenSavingStartsFailing) {
  QFile blocker(path(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // the settings' folder is a file
  Defaults defaults(path(QStringLiteral("blocked/defaults.json")));
  QWidget window;
  window.show();
  alertWhenSettingsCannotBeSaved(defaults, window);
  const auto alerts = [&window] {
    QList<QMessageBox*> shown;
    for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
      if (box->isVisible()) shown << box;
    }
    return shown;
  };

  defaults.set(QStringLiteral("a"), true);
  EXPECT_FALSE(defaults.flush());
  QTRY_COMPARE(alerts().size(), 1);
  QMessageBox* alert = alerts().front();
  EXPECT_EQ(alert->text(), QStringLiteral("Lumivane cannot save its settings."));
  EXPECT_TRUE(alert->informativeText().contains(QStringLiteral("blocked/defaults.json")))
      << alert->informativeText().toStdString();
  EXPECT_FALSE(alert->isModal());

  defaults.set(QStringLiteral("b"), true);
  EXPECT_FALSE(defaults.flush());
  QTest::qWait(50);
  EXPECT_EQ(alerts().size(), 1);
}

}  // namespace
}  // namespace lumivane
