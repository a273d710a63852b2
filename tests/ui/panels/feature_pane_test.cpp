/*
 * Checks how a pane places the panel it is given, in viewport coordinates: a margin of 16 on each
 * side, for panels that stretch, stay narrow or need scrolling.
 */
#include "ui/panels/feature_pane.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A pane 300 × 200 showing `panel`, laid out.
void show(FeaturePane& pane) {
  pane.resize(300, 200);
  pane.show();
  // Delivers pending layout requests now, so positions can be read without an event loop.
  QCoreApplication::sendPostedEvents();
}

TEST(FeaturePaneTest, APanelTakesTheWidthInsideTheMargin) {
  auto* panel = new QWidget;
  panel->setMinimumHeight(50);
  FeaturePane pane(panel);
  show(pane);

  EXPECT_EQ(panel->mapTo(pane.viewport(), QPoint()), QPoint(16, 16));
  // 16 on each side: a viewport 300 wide leaves the panel 268.
  EXPECT_EQ(panel->width(), pane.viewport()->width() - 32);
}

TEST(FeaturePaneTest, ANarrowPanelStaysAtTheLeadingEdge) {
  auto* panel = new QWidget;
  panel->setFixedSize(80, 50);
  FeaturePane pane(panel);
  show(pane);

  EXPECT_EQ(panel->mapTo(pane.viewport(), QPoint()), QPoint(16, 16));
}

TEST(FeaturePaneTest, ATallPanelScrollsWithTheMarginBelowIt) {
  auto* panel = new QWidget;
  panel->setFixedHeight(1000);
  FeaturePane pane(panel);
  show(pane);

  // Both margins scroll too: a viewport 200 high gives 1032 - 200 = 832.
  EXPECT_EQ(pane.verticalScrollBar()->maximum(), 1000 + 32 - pane.viewport()->height());
}

}  // namespace
}  // namespace lumivane
