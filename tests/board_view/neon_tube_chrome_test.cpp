#include "board_view/neon_tube_chrome.h"

#include "chrome_test_images.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using chrome_test::paintedImage;

TEST(NeonTubeChromeTest, StrokeStackFromHazeToCore) {
  const auto strokes = NeonTubeChrome::strokes(6, 10);
  const NeonTubeChrome::Stroke expected[] = {
      {10.8, 0.16, 10, 0}, {6.9, 0.40, 3.6, 0}, {6, 0.80, 0, 0}, {3.12, 0.95, 0, 0.38}, {1.2, 1.00, 0, 0.72},
  };
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    EXPECT_NEAR(strokes[i].width, expected[i].width, 1e-12) << i;
    EXPECT_EQ(strokes[i].opacity, expected[i].opacity) << i;
    EXPECT_NEAR(strokes[i].blur, expected[i].blur, 1e-12) << i;
    EXPECT_EQ(strokes[i].whitening, expected[i].whitening) << i;
  }
}

TEST(NeonTubeChromeTest, CornerRadiusFollowsTheShortSide) {
  struct Case {
    QRectF content;
    double scale;
    double radius;
  } cases[] = {
      {{0, 0, 100, 40}, 1, 8},    // 1.6 is raised to 8
      {{0, 0, 400, 400}, 1, 16},  // 4 %
      {{0, 0, 10, 10}, 1, 5},     // capped at half the short side
      {{0, 0, 100, 40}, 2, 16},   // the minimum scales
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NeonTubeChrome::cornerRadius(c.content, c.scale), c.radius);
}

// The tube over black along a 300 × 120 board at (50, 40): its top edge runs along y = 40.
class NeonTubeDrawingTest : public ::testing::Test {
 protected:
  static constexpr QRectF kContent{50, 40, 300, 120};

  QImage tube(NeonTubeLighting::Style style, FrameColor tint, double glowRadius, bool settled, double elapsed) {
    return paintedImage({400, 200}, Qt::black, [&](QPainter& painter) {
      NeonTubeChrome::draw(painter, style, kContent, tint, glowRadius, settled, elapsed, 1);
    });
  }
};

TEST_F(NeonTubeDrawingTest, TheCoreIsWhitenedAndTheTintsAlphaDimsEveryStroke) {
  const QImage full = tube(NeonTubeLighting::Style::plain, {1, 0, 0, 1}, 10, true, 0);
  const QColor core = full.pixelColor(200, 40);
  EXPECT_GE(core.red(), 250);
  EXPECT_GT(core.green(), 100);  // whitened towards white
  EXPECT_EQ(full.pixelColor(200, 100), QColor(Qt::black));

  const QImage half = tube(NeonTubeLighting::Style::plain, {1, 0, 0, 0.5}, 10, true, 0);
  // Off the core, in the sharp red stroke: about half as bright.
  EXPECT_NEAR(half.pixelColor(200, 42).red(), full.pixelColor(200, 42).red() / 2.0, 20);
}

TEST_F(NeonTubeDrawingTest, TheGlowRadiusBlursTheOuterStrokes) {
  const QImage sharp = tube(NeonTubeLighting::Style::plain, {1, 1, 1, 1}, 0, true, 0);
  const QImage glowing = tube(NeonTubeLighting::Style::plain, {1, 1, 1, 1}, 10, true, 0);
  // 12 points out from the tube's centre line: past the 10.8-point haze when sharp.
  EXPECT_EQ(sharp.pixelColor(200, 28), QColor(Qt::black));
  EXPECT_GT(glowing.pixelColor(200, 28).red(), 0);
}

TEST_F(NeonTubeDrawingTest, IgnitionDimsTheTubeUntilItSettles) {
  const auto redAt = [&](double elapsed) {
    return tube(NeonTubeLighting::Style::plain, {1, 0, 0, 1}, 10, false, elapsed).pixelColor(200, 42).red();
  };
  const int atStart = redAt(0);
  const int atHalf = redAt(0.35);
  const int lit = redAt(0.7);
  EXPECT_LT(atStart, atHalf);
  EXPECT_LT(atHalf, lit);
  EXPECT_EQ(lit, tube(NeonTubeLighting::Style::plain, {1, 0, 0, 1}, 10, true, 0).pixelColor(200, 42).red());
}

TEST_F(NeonTubeDrawingTest, AgedTubeLightsItsStretchesUnevenly) {
  // 0.2 s in, the stretch along the top left (lag 0.07 s) is much further lit than the one along
  // the bottom (lags near 0.47 s, not yet started).
  const QImage aged = tube(NeonTubeLighting::Style::aged, {1, 0, 0, 1}, 0, false, 0.2);
  EXPECT_GT(aged.pixelColor(90, 42).red(), aged.pixelColor(200, 158).red() + 40);
}

}  // namespace
}  // namespace lumivane
