#include "board_view/chrome_paths.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(ChromePathsTest, ContinuousCornersStayInsideTheRectangleAndEaseLonger) {
  const QRectF rect(10, 20, 200, 100);
  const QPainterPath continuous = continuousRoundedRect(rect, 10);
  const QPainterPath circular = circularRoundedRect(rect, 10);
  EXPECT_EQ(continuous.boundingRect(), rect);
  EXPECT_EQ(circular.boundingRect(), rect);
  EXPECT_TRUE(continuous.contains(rect.center()));
  EXPECT_FALSE(continuous.contains(QPointF(10.5, 20.5)));
  // On the diagonal a continuous corner lies further in than a circular one of the same radius
  // (0.301 against 0.293 of the radius from each edge).
  const QPainterPath wideContinuous = continuousRoundedRect(QRectF(0, 0, 400, 200), 40);
  const QPainterPath wideCircular = circularRoundedRect(QRectF(0, 0, 400, 200), 40);
  EXPECT_TRUE(wideCircular.contains(QPointF(11.9, 11.9)));
  EXPECT_FALSE(wideContinuous.contains(QPointF(11.9, 11.9)));
  EXPECT_TRUE(wideContinuous.contains(QPointF(12.2, 12.2)));
  // Symmetric under a half turn.
  EXPECT_EQ(continuous.contains(QPointF(13, 23)), continuous.contains(QPointF(207, 117)));

  // Too tight for the ease: circular corners capped at half the short side (a capsule).
  const QPainterPath capsule = continuousRoundedRect(QRectF(0, 0, 100, 20), 50);
  EXPECT_EQ(capsule.boundingRect(), QRectF(0, 0, 100, 20));
  EXPECT_TRUE(capsule.contains(QPointF(50, 1)));
  EXPECT_FALSE(capsule.contains(QPointF(1, 1)));
  EXPECT_EQ(continuousRoundedRect(QRectF(0, 0, 10, 10), 0).boundingRect(), QRectF(0, 0, 10, 10));
}

TEST(ChromePathsTest, TrimmedPathCutsByLength) {
  // A 100 × 100 square, clockwise from its top-left corner: 400 points round.
  const QPainterPath square = circularRoundedRect(QRectF(0, 0, 100, 100), 0);
  struct Case {
    double start;
    double end;
    QRectF bounds;
  } cases[] = {
      {0.25, 0.5, {100, 0, 0, 100}},    // the right edge
      {0.125, 0.375, {50, 0, 50, 50}},  // half the top edge, half the right edge
      {0.5, 0.75, {0, 100, 100, 0}},    // the bottom edge
      {0.875, 1.0, {0, 0, 0, 50}},      // the closing half of the left edge
      {-1, 0.0625, {0, 0, 25, 0}},      // clamped start
  };
  for (const Case& c : cases) {
    const QPainterPath piece = trimmedPath(square, c.start, c.end);
    EXPECT_EQ(piece.boundingRect(), c.bounds) << c.start << " ... " << c.end;
    EXPECT_NEAR(piece.length(), (std::clamp(c.end, 0.0, 1.0) - std::clamp(c.start, 0.0, 1.0)) * 400, 1e-6);
  }
  EXPECT_EQ(trimmedPath(square, 0, 1), square);
  EXPECT_TRUE(trimmedPath(square, 0.5, 0.5).isEmpty());
  EXPECT_TRUE(trimmedPath(square, 0.6, 0.4).isEmpty());

  // Twelve stretches of a rounded tube add up to its whole length.
  const QPainterPath tube = circularRoundedRect(QRectF(0, 0, 300, 120), 16);
  double total = 0;
  for (int i = 0; i < 12; ++i) total += trimmedPath(tube, i / 12.0, (i + 1) / 12.0).length();
  EXPECT_NEAR(total, tube.length(), tube.length() * 0.002);
}

}  // namespace
}  // namespace lumivane
