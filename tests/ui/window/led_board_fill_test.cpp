/*
 * Checks which pairs of background and LED look give the board a fill colour, and what the
 * painting functions leave on an image. The images start out magenta, a colour that neither
 * painter uses, so untouched or half-covered pixels stand out.
 */
#include "ui/window/led_board_fill.h"

#include "chrome_test_images.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using chrome_test::colorNear;
using chrome_test::paintedImage;
using Kind = LEDBoardBackground::Kind;

TEST(LEDBoardFillTest, DarkAndPatternedBackgroundsFillOnlyUnderTheClassicLook) {
  struct Case {
    LEDBoardBackground background;
    LEDMaterialStyle look;
    bool fills;
  } cases[] = {
      {LEDBoardBackground::named(Kind::black), LEDMaterialStyle::classic, true},
      {LEDBoardBackground::named(Kind::black), LEDMaterialStyle::ws2812b, false},
      {LEDBoardBackground::named(Kind::discoWall), LEDMaterialStyle::classic, true},
      {LEDBoardBackground::named(Kind::discoWall), LEDMaterialStyle::nixie, false},
      {LEDBoardBackground::named(Kind::ambientNoise), LEDMaterialStyle::circle, false},
      {LEDBoardBackground::named(Kind::crossScan), LEDMaterialStyle::heart, false},
      {LEDBoardBackground::named(Kind::graphicEQ), LEDMaterialStyle::star, false},
      {LEDBoardBackground::named(Kind::navyBlack), LEDMaterialStyle::nixie, true},
      {LEDBoardBackground::named(Kind::burgundy), LEDMaterialStyle::component, true},
      {LEDBoardBackground::custom({255, 136, 0}), LEDMaterialStyle::louverMatrix, true},
  };
  for (const Case& c : cases) {
    const auto color = ledBoardFillColor(c.background, c.look);
    // Must stop the test on a mismatch, because the colour is dereferenced below; the streamed
    // names tell which row failed.
    ASSERT_EQ(color.has_value(), c.fills) << c.background.rawValue() << " / " << rawValue(c.look);
    if (!color) continue;
    const Float3 rgb = c.background.color();
    EXPECT_NEAR(color->redF(), rgb[0], 1e-4);
    EXPECT_NEAR(color->greenF(), rgb[1], 1e-4);
    EXPECT_NEAR(color->blueF(), rgb[2], 1e-4);
    EXPECT_EQ(color->alphaF(), 1);
  }
  const auto orange = ledBoardFillColor(LEDBoardBackground::custom({255, 136, 0}), LEDMaterialStyle::classic);
  // The table compares the fill with the background's own colour, so an error shared by both would
  // pass there. This checks against a fixed number: 136 / 255 is about 0.533.
  EXPECT_NEAR(orange->greenF(), 136 / 255.0, 1e-4);

  // No fill leaves what is behind untouched.
  const QImage image = paintedImage({10, 10}, Qt::magenta, [](QPainter& painter) {
    paintLEDBoardFill(painter, QRectF(0, 0, 10, 10), LEDBoardBackground::named(Kind::black), LEDMaterialStyle::nixie);
  });
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::magenta));
}

TEST(LEDBoardFillTest, PanelBackgroundDarkensTowardsTheEdges) {
  // The corner samples (1, 1) and (998, 598) mirror each other in a 1000 by 600 image, so an even
  // vignette darkens both alike and the difference between them comes from the sheen.
  const QImage image = paintedImage(
      {1000, 600}, Qt::magenta, [](QPainter& painter) { paintLEDPanelBackground(painter, QRectF(0, 0, 1000, 600)); });
  // The centre is the ground alone (the sheen is clear halfway, the vignette clear near the centre).
  EXPECT_TRUE(colorNear(image.pixelColor(500, 300), QColor(2, 2, 3), 1));
  EXPECT_EQ(image.pixelColor(500, 300).alpha(), 255);
  // Far corners get the sheen under the vignette; the top-left sheen is the lighter.
  EXPECT_GT(image.pixelColor(1, 1).green(), image.pixelColor(998, 598).green());
  EXPECT_LT(image.pixelColor(1, 1).green(), 6);  // the sheen alone would give 7
}

}  // namespace
}  // namespace lumivane
