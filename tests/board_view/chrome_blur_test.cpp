/*
 * Checks the blur helpers by reading pixels back. gaussianBlur works in place on an image, while
 * drawBlurred and drawWithDropShadow take a drawing callback and paint its result over an opaque
 * background. Most expectations are bounds and symmetries, so they do not depend on exact blurred
 * values.
 */
#include "board_view/chrome_blur.h"

#include "chrome_test_images.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using chrome_test::paintedImage;

qint64 totalAlpha(const QImage& image) {
  qint64 sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
  }
  return sum;
}

TEST(ChromeBlurTest, GaussianBlurSpreadsSymmetricallyAndKeepsCoverage) {
  QImage image(41, 41, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  for (int y = 18; y <= 22; ++y) {
    for (int x = 18; x <= 22; ++x) image.setPixel(x, y, qRgba(255, 255, 255, 255));
  }
  // The opaque 5 × 5 block centred on (20, 20) sums to 25 × 255 = 6375, so the 3 % tolerance below
  // allows a drift of about 191.
  const qint64 before = totalAlpha(image);
  gaussianBlur(image, 3);
  EXPECT_NEAR(static_cast<double>(totalAlpha(image)), static_cast<double>(before), before * 0.03);
  EXPECT_LT(qAlpha(image.pixel(20, 20)), 255);  // the peak spreads out
  EXPECT_GT(qAlpha(image.pixel(20, 27)), 0);    // ... about two sigmas away
  // Rows 13 and 27 both lie 7 from the centre row, so they must match exactly. The next check
  // compares the two axes in the same way.
  EXPECT_EQ(qAlpha(image.pixel(20, 27)), qAlpha(image.pixel(20, 13)));
  EXPECT_EQ(qAlpha(image.pixel(27, 20)), qAlpha(image.pixel(20, 27)));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  // Colour stays premultiplied: no channel above alpha.
  EXPECT_LE(qRed(image.pixel(20, 27)), qAlpha(image.pixel(20, 27)));
}

TEST(ChromeBlurTest, BlurredDrawingReachesPastItsShapeOnlyWithARadius) {
  auto square = [](QPainter& painter) { painter.fillRect(QRectF(40, 40, 20, 20), Qt::white); };
  const QRectF area(40, 40, 20, 20);
  const QImage sharp = paintedImage({100, 100}, Qt::black, [&](QPainter& p) { drawBlurred(p, area, 0, square); });
  const QImage soft = paintedImage({100, 100}, Qt::black, [&](QPainter& p) { drawBlurred(p, area, 4, square); });
  EXPECT_EQ(sharp.pixelColor(36, 50), QColor(Qt::black));
  EXPECT_EQ(sharp.pixelColor(50, 50), QColor(Qt::white));
  // The square starts at x = 40, so this probe lies 4 pixels outside it, as far as the blur
  // radius.
  EXPECT_GT(soft.pixelColor(36, 50).red(), 20);
  EXPECT_LT(soft.pixelColor(40, 50).red(), 200);  // the edge softens to about half
  EXPECT_GT(soft.pixelColor(50, 50).red(), 240);
}

TEST(ChromeBlurTest, DropShadowFallsBelowTheDrawingAndLeavesItSharp) {
  auto square = [](QPainter& painter) { painter.fillRect(QRectF(40, 20, 20, 20), Qt::white); };
  const QImage image = paintedImage({100, 100}, QColor(128, 128, 128), [&](QPainter& p) {
    drawWithDropShadow(p, QRectF(40, 20, 20, 20), QColor(0, 0, 0, 200), 2, QPointF(0, 30), square);
  });
  EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::white));
  // The offset puts the shadow at rows 50 to 69. Black at alpha 200 over 128 leaves about 28, and
  // the bound of 80 leaves room for the blur.
  EXPECT_LT(image.pixelColor(50, 60).red(), 80);  // the shadow, 30 below
  EXPECT_EQ(image.pixelColor(50, 95), QColor(128, 128, 128));
  // A later drawing is not shadowed.
  QImage after = image;
  {
    // The inner block ends this painter before the image is read.
    QPainter painter(&after);
    painter.fillRect(QRectF(0, 0, 10, 10), Qt::white);
  }
  EXPECT_EQ(after.pixelColor(5, 40), QColor(128, 128, 128));
}

}  // namespace
}  // namespace lumivane
