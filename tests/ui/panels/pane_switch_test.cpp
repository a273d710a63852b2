#include "ui/panels/pane_switch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(PaneSwitchTest, ShowsAndWritesTheBoundValue) {
  bool on = true;
  QList<bool> writes;
  PaneSwitch row(
      QStringLiteral("Bounce balls"), [&] { return on; }, [&](bool value) { writes.append(value), on = value; });
  EXPECT_TRUE(row.box()->isChecked());
  EXPECT_EQ(row.label()->text(), "Bounce balls");
  EXPECT_TRUE(row.label()->wordWrap());

  QTest::mouseClick(row.box(), Qt::LeftButton);
  EXPECT_EQ(writes, QList<bool>{false});

  on = true;
  row.refresh();
  EXPECT_TRUE(row.box()->isChecked());
  EXPECT_EQ(writes, QList<bool>{false}) << "showing the value is no write";

  // Assistive technology toggles the box without a click.
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(row.box());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(QAccessible::Name), "Bounce balls");
  ASSERT_TRUE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(writes, (QList<bool>{false, false}));
  EXPECT_FALSE(on);
}

}  // namespace
}  // namespace lumivane
