#include "board_view/window_visibility_probe.h"

#include "board_view/board_view_test_support.h"
#include "platform/desktop/compositing_manager.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivane {
namespace {

using testing::settle;
using testing::waitUntil;

// A window and a probe that records what it reports.
class WindowVisibilityProbeTest : public ::testing::Test {
 protected:
  WindowVisibilityProbe* makeProbe(QWidget* parent) {
    return new WindowVisibilityProbe([this](bool visible) { reports_.push_back(visible); }, parent);
  }

  bool waitForReport(bool visible) {
    return waitUntil([&] { return !reports_.empty() && reports_.back() == visible; });
  }

  // Shows the window and waits until the probe has seen it on screen.
  void showAndWaitUntilSeen(QWidget& window) {
    window.show();
    ASSERT_TRUE(waitForReport(true));
    settle();
    reports_.clear();
  }

  std::vector<bool> reports_;
  std::vector<bool> replacementReports_;
  QWidget first_;
};

TEST_F(WindowVisibilityProbeTest, ReportsShowingAndHidingInALaterTurnOfTheEventLoop) {
  QWidget* container = new QWidget(&first_);
  makeProbe(container);
  settle();
  EXPECT_EQ(reports_, std::vector<bool>{false});
  reports_.clear();

  first_.show();
  EXPECT_TRUE(reports_.empty());
  ASSERT_TRUE(waitForReport(true));

  settle();
  reports_.clear();
  first_.hide();
  EXPECT_TRUE(reports_.empty());
  EXPECT_TRUE(waitForReport(false));
}

TEST_F(WindowVisibilityProbeTest, AMinimisedWindowIsNotVisible) {
  makeProbe(&first_);
  showAndWaitUntilSeen(first_);

  first_.showMinimized();
  settle();
  if (!first_.isMinimized()) GTEST_SKIP() << "this display has no window manager that minimises windows";
  EXPECT_TRUE(waitForReport(false));

  first_.showNormal();
  EXPECT_TRUE(waitForReport(true));
}

// Without a compositor nobody sees a window another covers whole, so its boards may rest.
TEST_F(WindowVisibilityProbeTest, AWindowAnotherCoversWholeIsNotVisible) {
  if (compositingManagerRunning()) GTEST_SKIP() << "under a compositor a covered window's picture is still kept";
  first_.setGeometry(100, 100, 200, 150);
  makeProbe(&first_);
  showAndWaitUntilSeen(first_);

  QWidget cover;
  cover.setGeometry(50, 50, 400, 300);
  cover.show();
  cover.raise();
  EXPECT_TRUE(waitForReport(false));
  cover.hide();
  EXPECT_TRUE(waitForReport(true));
}

TEST_F(WindowVisibilityProbeTest, MovedToAnotherWindowItObservesOnlyThatOne) {
  struct Case {
    const char* name;
    bool moveContainer;  // else the probe itself moves
  };
  for (const Case& movement : {Case{"the probe moves", false}, Case{"its container moves", true}}) {
    SCOPED_TRACE(movement.name);
    QWidget firstWindow;
    QWidget secondWindow;
    auto* container = new QWidget(&firstWindow);
    WindowVisibilityProbe* probe = makeProbe(container);
    secondWindow.show();
    showAndWaitUntilSeen(firstWindow);

    QWidget* moved = movement.moveContainer ? container : probe;
    moved->setParent(&secondWindow);
    EXPECT_TRUE(waitForReport(true));
    settle();
    reports_.clear();

    firstWindow.hide();
    settle();
    // The first window covered the second: uncovered, the second is exposed again and may report
    // that it is still visible. Nothing may say that it is hidden.
    EXPECT_EQ(std::count(reports_.begin(), reports_.end(), false), 0);
    secondWindow.hide();
    EXPECT_TRUE(waitForReport(false));
    reports_.clear();
  }
}

TEST_F(WindowVisibilityProbeTest, TakenOutOfItsWindowItReportsFalseAndThenNothing) {
  std::unique_ptr<WindowVisibilityProbe> probe(makeProbe(&first_));
  showAndWaitUntilSeen(first_);

  probe->setParent(nullptr);
  ASSERT_TRUE(waitForReport(false));
  settle();
  reports_.clear();
  first_.hide();
  first_.show();
  settle();
  EXPECT_TRUE(reports_.empty());
}

TEST_F(WindowVisibilityProbeTest, AReplacedClosureReceivesTheNextReport) {
  WindowVisibilityProbe* probe = makeProbe(&first_);
  showAndWaitUntilSeen(first_);

  probe->setOnVisibility([this](bool visible) { replacementReports_.push_back(visible); });
  EXPECT_TRUE(replacementReports_.empty()) << "replacing the closure reports nothing by itself";

  // The X server may still send an expose of the first showing, in any later turn: its report
  // (that the window is visible) may reach the new closure first. Only the last report counts.
  first_.hide();
  EXPECT_TRUE(waitUntil([this] { return !replacementReports_.empty() && !replacementReports_.back(); }));
  EXPECT_TRUE(reports_.empty()) << "the replaced closure is never called again";
}

}  // namespace
}  // namespace lumivane
