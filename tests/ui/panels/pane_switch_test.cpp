#include "ui/panels/pane_switch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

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

// The switch holding the keyboard is marked whether it is on or off (the accent fills an on
// switch's track, so a mark in the accent would vanish there).
TEST(PaneSwitchTest, TheFocusedSwitchIsMarkedOnOrOff) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* row = new PaneSwitch(
        QStringLiteral("Accept Comments"), [on] { return on; }, [](bool) {}, &window);
    row->move(0, 40);
    window.resize(200, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // The track's top edge, beside its rounded ends.
    const auto edge = [row] { return row->box()->grab().toImage().pixelColor(row->box()->width() / 2, 1); };
    const QColor unfocused = edge();
    row->box()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(row->box()->hasFocus());
    const QColor focused = edge();
    const auto distance = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    EXPECT_GT(distance(focused, unfocused), 150)
        << focused.name().toStdString() << " on " << unfocused.name().toStdString();
  }
}

}  // namespace
}  // namespace lumivane
