/*
 * Clicks the segments of a picker bound to a string in the fixture and checks the marked segment
 * and the values written back. The picker reads the string through one callback and writes through
 * the other, which logs the value before storing it.
 */
#include "ui/panels/pane_segmented_picker.h"

#include "ui/panels/pane_tab_header.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class PaneSegmentedPickerTest : public ::testing::Test {
 protected:
  // The selection and the log are declared before the picker because its callbacks use them.
  QString selection = QStringLiteral("m");
  QStringList writes;
  PaneSegmentedPicker picker{QStringLiteral("Size"),
                             {{"s", "Small"}, {"m", "Medium"}, {"l", "Large"}},
                             [this] { return selection; },
                             [this](const QString& value) { writes.append(value), selection = value; }};

  void click(int segment) { QTest::mouseClick(picker.header()->segment(segment), Qt::LeftButton); }
};

TEST_F(PaneSegmentedPickerTest, MarksTheSelectionAndNamesItselfWithItsTitle) {
  EXPECT_EQ(picker.header()->selectedIndex(), 1);
  EXPECT_EQ(picker.header()->count(), 3);
  EXPECT_EQ(picker.header()->segment(2)->text(), "Large");
  EXPECT_EQ(picker.header()->accessibleName(), "Size");
}

TEST_F(PaneSegmentedPickerTest, AnUnmatchedSelectionMarksNoSegment) {
  selection = QStringLiteral("xl");
  // Assigning the string notifies nobody, so the picker has to be told to read it again.
  picker.refresh();

  EXPECT_EQ(picker.header()->selectedIndex(), -1);
}

TEST_F(PaneSegmentedPickerTest, WritesOnlyAChange) {
  click(1);
  EXPECT_TRUE(writes.isEmpty());

  click(2);
  EXPECT_EQ(writes, QStringList{"l"});
}

TEST_F(PaneSegmentedPickerTest, IsDisabledWithItsParent) {
  QWidget parent;
  picker.setParent(&parent);
  parent.setEnabled(false);

  EXPECT_FALSE(picker.header()->segment(0)->isEnabled());
  click(0);
  EXPECT_TRUE(writes.isEmpty());

  // A parent widget deletes its children, and the picker is a fixture member, so it must be
  // detached before the parent goes out of scope.
  picker.setParent(nullptr);
}

}  // namespace
}  // namespace lumivane
