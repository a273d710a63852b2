/*
 * Renders a scroll bar into an image through the style and probes single pixels for colour,
 * opacity and margins, then checks which bars of a scroll area receive the style on installation.
 * The drawing tests share one helper that fixes the bar's range and palette, so bar size and
 * contrast are what vary.
 */
#include "ui/panels/pane_scroller_style.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QColor kText(20, 40, 200);

// The bar drawn alone on a transparent image: the knob covers the top half (range 0...100, a
// page of 100, at 0).
QImage drawnBar(QSize size, bool increaseContrast) {
  // Declared before the bar so that it outlives it: a widget does not take ownership of a style
  // set on it.
  PaneScrollerStyle style([increaseContrast] { return increaseContrast; });
  QScrollBar bar(Qt::Vertical);
  bar.setStyle(&style);
  QPalette palette = bar.palette();
  palette.setColor(QPalette::WindowText, kText);
  bar.setPalette(palette);
  bar.setRange(0, 100);
  bar.setPageStep(100);
  bar.setValue(0);
  bar.resize(size);
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Leaving out the window background keeps pixels transparent where the style paints nothing.
  bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

TEST(PaneScrollerStyleTest, DrawsTheKnobInTheTextColourAtItsOpacity) {
  struct Case {
    bool increaseContrast;
    int alpha;
  };
  for (const Case& c : {Case{false, 166}, Case{true, 255}}) {
    const QImage image = drawnBar({11, 200}, c.increaseContrast);

    // Column 5 is the middle of the 11 px bar, and row 50 is inside the knob, which covers the top
    // 100 of 200 rows.
    const QColor knob = image.pixelColor(5, 50);
    EXPECT_NEAR(knob.alpha(), c.alpha, 1) << c.increaseContrast;
    EXPECT_NEAR(knob.red(), kText.red(), 2) << c.increaseContrast;
    EXPECT_NEAR(knob.green(), kText.green(), 2) << c.increaseContrast;
    EXPECT_NEAR(knob.blue(), kText.blue(), 2) << c.increaseContrast;
    // No track below the knob, and the knob keeps 3 px off the bar's sides.
    EXPECT_EQ(image.pixelColor(5, 160).alpha(), 0) << c.increaseContrast;
    // With 3 px kept free on both sides, the knob spans columns 3 to 7, so 1 and 9 stay empty.
    EXPECT_EQ(image.pixelColor(1, 50).alpha(), 0) << c.increaseContrast;
    EXPECT_EQ(image.pixelColor(9, 50).alpha(), 0) << c.increaseContrast;
  }
}

TEST(PaneScrollerStyleTest, ATinyKnobDrawsNothing) {
  // A width of 6 leaves nothing between two 3 px margins; a height of 2 leaves a knob 1 px long.
  for (const QSize size : {QSize(6, 200), QSize(11, 2)}) {
    const QImage image = drawnBar(size, true);
    bool drawn = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) drawn = drawn || image.pixelColor(x, y).alpha() != 0;
    }
    EXPECT_FALSE(drawn) << size.width() << "x" << size.height();
  }
}

TEST(PaneScrollerStyleTest, InstallingTwiceKeepsTheFirstStyle) {
  QScrollArea area;
  installPaneScroller(area);
  QStyle* first = area.verticalScrollBar()->style();
  installPaneScroller(area);

  EXPECT_NE(qobject_cast<PaneScrollerStyle*>(first), nullptr);
  EXPECT_EQ(area.verticalScrollBar()->style(), first);
  EXPECT_EQ(qobject_cast<PaneScrollerStyle*>(area.horizontalScrollBar()->style()), nullptr);
}

TEST(PaneScrollerStyleTest, AnAreaWithoutAVerticalBarGetsNothing) {
  QScrollArea area;
  // The area still returns a vertical bar object under this policy, so the policy is what has to
  // stop the installation.
  area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  installPaneScroller(area);

  EXPECT_EQ(qobject_cast<PaneScrollerStyle*>(area.verticalScrollBar()->style()), nullptr);
}

}  // namespace
}  // namespace lumivane
