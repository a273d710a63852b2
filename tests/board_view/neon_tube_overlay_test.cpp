/*
 * Runs a NeonTubeOverlay on a clock set by hand and checks which moment of the ignition it shows,
 * when it wants its next redraw and how bright the tube comes out. A test sets a descriptor and
 * shows the overlay, which starts the ignition; it then moves the clock and calls catchUp to bring
 * the shown moment up to date. No test waits for real time.
 */
#include "board_view/neon_tube_overlay.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

FrameDescriptor neonFrame(const QString& id, const QString& overlay) {
  FrameDescriptor descriptor;
  descriptor.id = id;
  descriptor.overlay = overlay;
  return descriptor;
}

// An overlay on a hand-moved clock, laid out over a 300 × 120 board.
class NeonTubeOverlayTest : public ::testing::Test {
 protected:
  NeonTubeOverlayTest() : overlay(nullptr, [this] { return now; }) {
    FrameLayout layout;
    layout.bounds = {0, 0, 400, 200};
    layout.contentRect = {50, 40, 300, 120};
    overlay.resize(400, 200);
    overlay.setFrameLayout(layout);
    overlay.setOverlayStyle({{1, 0, 0, 1}, false}, 0);
  }

  // Needs an ignition that has started, as the optional is dereferenced unchecked.
  double elapsedSinceIgnition(Date date) const { return date.secondsSince(*overlay.ignitionStart()); }
  // The tube's red over black, off its whitened core.
  int tubeRed() {
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(200, 42).red();
  }

  // Starting away from zero shows that elapsed time is counted from the ignition and not from the
  // clock's origin.
  Date now{5000};
  NeonTubeOverlay overlay;
};

TEST_F(NeonTubeOverlayTest, PlainTubeIgnitesOnItsScheduleAndThenRests) {
  overlay.setDescriptor(neonFrame("neon", "neonTube"));
  overlay.show();
  ASSERT_EQ(overlay.ignitionStart(), now);
  EXPECT_EQ(overlay.shownElapsedSeconds(), 0.0);
  ASSERT_TRUE(overlay.nextRedrawDate());
  EXPECT_NEAR(elapsedSinceIgnition(*overlay.nextRedrawDate()), 1.0 / 30, 1e-9);
  const int dim = tubeRed();

  now = now.addingSeconds(0.35);
  overlay.catchUp();
  // The plain tube advances in steps of 1/30 s: 0.35 s is 10.5 steps, so step 10 is shown, at 1/3
  // s.
  EXPECT_NEAR(*overlay.shownElapsedSeconds(), 1.0 / 3, 1e-9);
  const int brighter = tubeRed();
  EXPECT_GT(brighter, dim);

  now = now.addingSeconds(1);
  overlay.catchUp();
  // At 1.35 s the ignition is over; the shown time stops at its end, 0.7 s, and no redraw is due.
  EXPECT_NEAR(*overlay.shownElapsedSeconds(), 0.7, 1e-9);
  EXPECT_FALSE(overlay.nextRedrawDate());
  EXPECT_GE(tubeRed(), brighter);
}

TEST_F(NeonTubeOverlayTest, AgedTubeRedrawsWhenItsLightModelChanges) {
  overlay.setDescriptor(neonFrame("aged", "agedNeonTube"));
  overlay.show();
  EXPECT_NEAR(elapsedSinceIgnition(*overlay.nextRedrawDate()), 1.0 / 24, 1e-9);
  now = now.addingSeconds(2);  // between the ignition and the first flicker
  overlay.catchUp();
  EXPECT_NEAR(*overlay.shownElapsedSeconds(), 2, 1e-9);
  // The next redraw is the start of the first flicker, not another 1/24 s step.
  EXPECT_NEAR(elapsedSinceIgnition(*overlay.nextRedrawDate()), NeonTubeLighting::flickerEvent(0).start, 1e-6);
}

TEST_F(NeonTubeOverlayTest, ReducedMotionOrAnInactiveSceneShowsTheSettledTube) {
  overlay.setDescriptor(neonFrame("neon", "neonTube"));
  overlay.show();
  const int igniting = tubeRed();
  overlay.setReduceMotion(true);
  EXPECT_FALSE(overlay.isAnimating());
  // No elapsed time stands for the settled tube, which is brighter than the ignition's first
  // moment.
  EXPECT_FALSE(overlay.shownElapsedSeconds());
  EXPECT_FALSE(overlay.nextRedrawDate());
  const int settled = tubeRed();
  EXPECT_GT(settled, igniting);

  overlay.setReduceMotion(false);
  overlay.setSceneActive(false);
  EXPECT_FALSE(overlay.nextRedrawDate());
  EXPECT_EQ(tubeRed(), settled);
  // Back in the scene, the ignition carries on from where the clock is.
  overlay.setSceneActive(true);
  // The clock has not moved since the ignition began, so the tube is back at its start.
  EXPECT_EQ(overlay.shownElapsedSeconds(), 0.0);
  EXPECT_TRUE(overlay.nextRedrawDate());
}

TEST_F(NeonTubeOverlayTest, AnotherFrameIgnitesAgainButATintChangeDoesNot) {
  overlay.setDescriptor(neonFrame("neon", "neonTube"));
  overlay.show();
  const Date first = *overlay.ignitionStart();

  now = now.addingSeconds(3);
  overlay.setOverlayStyle({{0, 1, 0, 1}, true}, 0.4);
  // Setting an equal descriptor three seconds later must not restart the ignition either.
  overlay.setDescriptor(neonFrame("neon", "neonTube"));
  EXPECT_EQ(overlay.ignitionStart(), first);

  overlay.setDescriptor(neonFrame("aged", "agedNeonTube"));
  EXPECT_EQ(overlay.ignitionStart(), now);
  EXPECT_EQ(overlay.shownElapsedSeconds(), 0.0);
}

}  // namespace
}  // namespace lumivane
