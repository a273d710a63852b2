/*
 * These tests place a popup of 320 × 500 from an icon rectangle, a pointer and the free area of
 * the screen. A non-empty icon rectangle decides the place and the pointer is ignored; otherwise
 * the popup opens at the pointer. Either way the result is pulled into the free area.
 */
#include "app/tray_panel_popup.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

struct PlacementCase {
  std::string name;
  QRect anchor;
  QPoint pointer;
  QPoint expected;
};

// A 1920 × 1080 screen whose upper 30 points are a top bar.
const QRect kAvailable(0, 30, 1920, 1050);
const QSize kPopup(320, 500);

TEST(TrayPopupPositionTest, OpensAgainstTheIconOrAtThePointerAndStaysOnScreen) {
  const PlacementCase cases[] = {
      {"below an icon in a top bar", QRect(800, 4, 22, 22), QPoint(5, 5), QPoint(800, 30)},
      {"above an icon in a bottom panel", QRect(800, 1050, 22, 22), QPoint(5, 5), QPoint(800, 550)},
      {"pulled in from the right edge", QRect(1900, 4, 22, 22), QPoint(5, 5), QPoint(1600, 30)},
      {"at the pointer without a geometry", QRect(), QPoint(300, 200), QPoint(300, 200)},
      {"an empty geometry counts as none", QRect(10, 10, 0, 0), QPoint(300, 200), QPoint(300, 200)},
      {"pointer near the lower right corner", QRect(), QPoint(1910, 1070), QPoint(1600, 580)},
      {"pointer over the top bar", QRect(), QPoint(-20, 0), QPoint(0, 30)},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(trayPopupPosition(kPopup, c.anchor, c.pointer, kAvailable), c.expected) << c.name;
  }
}

TEST(TrayPopupPositionTest, APopupTallerThanTheScreenKeepsItsTopVisible) {
  // The bottom limit alone would put the top at 1080 − 2000 = −920, so the top limit of 30 has to
  // win.
  EXPECT_EQ(trayPopupPosition(QSize(320, 2000), QRect(800, 1050, 22, 22), QPoint(), kAvailable), QPoint(800, 30));
}

}  // namespace
}  // namespace lumivane
