/*
 * Checks the colour a board's background fills with and the pixels that painting leaves. A table
 * pairs backgrounds with looks and expects either the background's own colour, fully opaque, or no
 * colour at all. The painting tests draw onto a magenta image, so that an area left unpainted
 * stands out from the near-black colours.
 */
#include "board_view/board_fill.h"

#include "chrome_test_images.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using chrome_test::colorNear;
using chrome_test::paintedImage;
using Kind = BoardBackground::Kind;

TEST(LEDBoardFillTest, DarkAndPatternedBackgroundsFillOnlyUnderTheClassicLook) {
  struct Case {
    BoardBackground background;
    MaterialStyle look;
    // False expects an empty optional, not a transparent or black colour.
    bool fills;
  } cases[] = {
      {BoardBackground::named(Kind::black), MaterialStyle::classic, true},
      {BoardBackground::named(Kind::black), MaterialStyle::ws2812b, false},
      {BoardBackground::named(Kind::discoWall), MaterialStyle::classic, true},
      {BoardBackground::named(Kind::discoWall), MaterialStyle::nixie, false},
      {BoardBackground::named(Kind::ambientNoise), MaterialStyle::circle, false},
      {BoardBackground::named(Kind::crossScan), MaterialStyle::heart, false},
      {BoardBackground::named(Kind::graphicEQ), MaterialStyle::star, false},
      {BoardBackground::named(Kind::navyBlack), MaterialStyle::nixie, true},
      {BoardBackground::named(Kind::burgundy), MaterialStyle::component, true},
      {BoardBackground::custom({255, 136, 0}), MaterialStyle::louverMatrix, true},
  };
  for (const Case& c : cases) {
    const auto color = ledBoardFillColor(c.background, c.look);
    // Has to stop the test on a mismatch: the lines below dereference the optional.
    ASSERT_EQ(color.has_value(), c.fills) << c.background.rawValue() << " / " << rawValue(c.look);
    if (!color) continue;
    const Float3 rgb = c.background.color();
    // The tolerance absorbs the rounding of QColor's 16-bit channels.
    EXPECT_NEAR(color->redF(), rgb[0], 1e-4);
    EXPECT_NEAR(color->greenF(), rgb[1], 1e-4);
    EXPECT_NEAR(color->blueF(), rgb[2], 1e-4);
    EXPECT_EQ(color->alphaF(), 1);
  }
  // The loop compares against the background's own colour, so a scaling error shared by both would
  // pass there. This fixes the scale itself: byte 136 must give 136 / 255, about 0.533.
  const auto orange = ledBoardFillColor(BoardBackground::custom({255, 136, 0}), MaterialStyle::classic);
  EXPECT_NEAR(orange->greenF(), 136 / 255.0, 1e-4);

  // No fill leaves what is behind untouched.
  const QImage image = paintedImage({10, 10}, Qt::magenta, [](QPainter& painter) {
    // One of the pairs that the table above expects to give no colour.
    paintLEDBoardFill(painter, QRectF(0, 0, 10, 10), BoardBackground::named(Kind::black), MaterialStyle::nixie);
  });
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::magenta));
}

TEST(LEDBoardFillTest, PanelBackgroundDarkensTowardsTheEdges) {
  const QImage image = paintedImage(
      {1000, 600}, Qt::magenta, [](QPainter& painter) { paintLEDPanelBackground(painter, QRectF(0, 0, 1000, 600)); });
  // The centre is the ground alone (the sheen is clear halfway, the vignette clear near the centre).
  EXPECT_TRUE(colorNear(image.pixelColor(500, 300), QColor(2, 2, 3), 1));
  EXPECT_EQ(image.pixelColor(500, 300).alpha(), 255);
  // Far corners get the sheen under the vignette; the top-left sheen is the lighter.
  EXPECT_GT(image.pixelColor(1, 1).green(), image.pixelColor(998, 598).green());
  // The comparison of the corners could hold without a vignette too; this upper bound shows the
  // darkening.
  EXPECT_LT(image.pixelColor(1, 1).green(), 6);  // the sheen alone would give 7
}

}  // namespace
}  // namespace lumivane
