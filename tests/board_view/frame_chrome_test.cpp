#include "board_view/frame_chrome.h"

#include "chrome_test_images.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using chrome_test::colorNear;
using chrome_test::paintedImage;

FrameLayout layoutOf(QRectF bounds, QRectF content) {
  FrameLayout layout;
  layout.bounds = bounds;
  layout.contentRect = content;
  return layout;
}

// A 400 × 300 stage with the board at (60, 60, 280 × 160): the strip below it is 80 high.
const FrameLayout kStage = layoutOf({0, 0, 400, 300}, {60, 60, 280, 160});

TEST(DanmakuFrameChromeTest, RainbowTintIsTheHueAtSaturation082) {
  struct Case {
    double phase;
    FrameColor expected;
  } cases[] = {
      {0, {1, 0.18, 0.18, 1}},
      {1.0 / 3, {0.18, 1, 0.18, 1}},
      {-0.25, {0.59, 0.18, 1, 1}},  // the fractional part of a negative phase
      {2.5, {0.18, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const FrameColor tint = FrameChrome::rainbowTint(c.phase);
    EXPECT_NEAR(tint.r, c.expected.r, 1e-9) << c.phase;
    EXPECT_NEAR(tint.g, c.expected.g, 1e-9) << c.phase;
    EXPECT_NEAR(tint.b, c.expected.b, 1e-9) << c.phase;
    EXPECT_EQ(tint.a, 1);
  }
  const FrameOverlayStyle tinted{{0.2, 0.4, 0.6, 0.5}, false};
  EXPECT_EQ(FrameChrome::tint(tinted, 0.3), tinted.tint);
  EXPECT_EQ(FrameChrome::tint({tinted.tint, true}, 0.3), FrameChrome::rainbowTint(0.3));
}

TEST(DanmakuFrameChromeTest, GeometryAtItsLimits) {
  // Brackets need arms that stay apart: 84 wide leaves R 56 wide, not more than 2 × 28.
  EXPECT_FALSE(FrameChrome::safeBracketsPath(layoutOf({0, 0, 300, 300}, {10, 10, 84, 200}), 1));
  const auto brackets = FrameChrome::safeBracketsPath(layoutOf({0, 0, 300, 300}, {10, 10, 85, 200}), 1);
  ASSERT_TRUE(brackets);
  EXPECT_EQ(brackets->boundingRect(), QRectF(24, 24, 57, 172));

  // The pickup clip is 18 % of a 200-point stage; a board close to the top pushes it onto it.
  const auto clip = FrameChrome::pickupClip(layoutOf({0, 0, 200, 100}, {0, 20, 200, 60}), 1);
  EXPECT_EQ(clip.outer.boundingRect(), QRectF(82, 10, 36, 18));
  EXPECT_EQ(clip.inner.boundingRect(), QRectF(88, 15, 24, 8));

  // A board reaching to within 4 points of the bottom: no power lamp, but three tiny status dots.
  const FrameLayout low = layoutOf({0, 0, 200, 100}, {0, 0, 200, 99.5});
  EXPECT_FALSE(FrameChrome::powerDotRect(low, 1));
  const auto dots = FrameChrome::kioskStatusDots(low, 1);
  EXPECT_EQ(FrameChrome::stripBelowBoard(low), QRectF(0, 99.5, 200, 1));
  EXPECT_DOUBLE_EQ(dots[0].rect.width(), 0.22);
  EXPECT_NEAR(dots[2].rect.center().x() - dots[0].rect.center().x(), 6.4 * 0.22, 1e-9);

  const auto dot = FrameChrome::powerDotRect(kStage, 1);
  ASSERT_TRUE(dot);
  EXPECT_EQ(*dot, QRectF(377, 256.5, 7, 7));

  EXPECT_EQ(FrameChrome::pedestalPath(kStage, 1).boundingRect(), QRectF(22.4, 288, 355.2, 8));
  EXPECT_EQ(FrameChrome::clipBezierPath(kStage, 1).boundingRect(), QRectF(156, 47.9, 88, 22));
}

TEST(DanmakuFrameChromeTest, GlowRingsSpreadOverTheRadius) {
  const auto rings = FrameChrome::glowRings(kStage, 18);
  ASSERT_EQ(rings.size(), 6u);
  EXPECT_EQ(rings[0].path.boundingRect(), QRectF(57, 57, 286, 166));
  EXPECT_EQ(rings[5].path.boundingRect(), QRectF(42, 42, 316, 196));
  EXPECT_DOUBLE_EQ(rings[0].lineWidth, 2);  // 0.45 × 3 is raised to 2
  EXPECT_DOUBLE_EQ(rings[5].lineWidth, 0.45 * 18);

  // Without a radius all six lie on the board's edge, faintest outermost.
  const auto flat = FrameChrome::glowRings(kStage, 0);
  for (std::size_t i = 0; i < flat.size(); ++i) {
    EXPECT_EQ(flat[i].path.boundingRect(), kStage.contentRect);
    EXPECT_DOUBLE_EQ(flat[i].lineWidth, 2);
    EXPECT_NEAR(flat[i].opacity, 0.28 * (1 - (i + 1) / 7.0), 1e-12);
  }
  EXPECT_NEAR(flat.front().opacity, 0.24, 1e-12);
  EXPECT_NEAR(flat.back().opacity, 0.04, 1e-12);
}

// Each painter over black, read at a point its drawing must cover.
TEST(DanmakuFrameChromeTest, EveryPainterDrawsItsShapeInItsColours) {
  struct Case {
    const char* overlay;
    FrameOverlayStyle style;
    double scale;
    QPoint point;
    QColor expected;
    int tolerance;
  } cases[] = {
      {"safeBrackets", {}, 1, {74, 90}, QColor(209, 209, 209), 3},         // left arm, white at 0.82
      {"pickupClipOptional", {}, 1, {200, 43}, QColor(217, 217, 217), 2},  // the slot
      {"pickupClipOptional", {}, 1, {166, 43}, QColor(31, 31, 31), 2},     // the clip around it
      {"kioskStatusDots", {}, 1, {168, 260}, QColor(51, 217, 89), 2},
      {"kioskStatusDots", {}, 1, {200, 260}, QColor(242, 191, 38), 2},
      {"kioskStatusDots", {}, 1, {232, 260}, QColor(89, 115, 140), 2},
      {"powerDot", {}, 1, {380, 260}, QColor(51, 217, 89), 2},
      {"photoSlot", {}, 2, {65, 140}, QColor(199, 191, 169), 3},  // line width 2, 6 in
      {"neonTube", {{1, 0, 0, 1}, false}, 1, {200, 62}, QColor(235, 0, 0), 25},
      {"edgeGlow", {{0, 1, 0, 1}, false}, 1, {57, 140}, QColor(0, 61, 0), 4},   // inner ring at 0.24
      {"edgeGlow", {{0, 1, 0, 1}, true}, 1, {57, 140}, QColor(61, 11, 11), 4},  // the rainbow at phase 0
      {"candleGlow", {{0, 1, 0, 1}, true}, 1, {57, 140}, QColor(61, 44, 20), 4},
      {"clipBezier", {}, 1, {200, 58}, QColor(56, 56, 56), 2},
      {"aBoardPedestal", {}, 1, {200, 292}, QColor(41, 41, 46), 2},
      {"priceTagBorder", {{0, 0, 1, 1}, false}, 1, {200, 60}, QColor(0, 0, 255), 2},
  };
  for (const Case& c : cases) {
    const QImage image = paintedImage({400, 300}, Qt::black, [&](QPainter& painter) {
      FrameChrome::draw(painter, QString::fromLatin1(c.overlay), kStage, nullptr, c.style, c.scale, 0, 1.2);
    });
    EXPECT_TRUE(colorNear(image.pixelColor(c.point), c.expected, c.tolerance)) << c.overlay;
    // Nothing lands in the middle of the board.
    EXPECT_EQ(image.pixelColor(200, 140), QColor(Qt::black)) << c.overlay;
  }
}

TEST(DanmakuFrameChromeTest, WindowClingOutlinesTheStage) {
  const QImage image = paintedImage({400, 300}, Qt::white, [&](QPainter& painter) {
    FrameChrome::draw(painter, QStringLiteral("windowCling"), kStage, nullptr, {}, 1, 0, 1.2);
  });
  EXPECT_LT(image.pixelColor(200, 10).red(), 250);  // the outline, 10 in
  EXPECT_LT(image.pixelColor(10, 150).red(), 250);
  EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::white));
}

TEST(DanmakuFrameChromeTest, UnknownIdsAndOtherCasesDrawNothing) {
  const std::optional<QString> ids[] = {std::nullopt, QStringLiteral("SafeBrackets"), QStringLiteral("neontube"),
                                        QStringLiteral("none"), QString()};
  const QImage blank = paintedImage({400, 300}, Qt::black, [](QPainter&) {});
  for (const auto& id : ids) {
    const QImage image = paintedImage({400, 300}, Qt::black, [&](QPainter& painter) {
      FrameChrome::draw(painter, id, kStage, nullptr, {{1, 1, 1, 1}, false}, 1, 0, 1.2);
    });
    EXPECT_EQ(image, blank) << (id ? id->toStdString() : "no id");
  }
}

TEST(DanmakuFrameChromeTest, GlowPaintersTakeTheDescriptorsRadius) {
  FrameDescriptor descriptor;
  descriptor.glow = FrameGlow{0, {}};
  auto painted = [&](const FrameDescriptor* d) {
    return paintedImage({400, 300}, Qt::black, [&](QPainter& painter) {
      FrameChrome::draw(painter, QStringLiteral("edgeGlow"), kStage, d, {{1, 1, 1, 1}, false}, 1, 0, 1.2);
    });
  };
  // Radius 0 keeps all six rings on the edge; the default 18 reaches out to 42.
  EXPECT_EQ(painted(&descriptor).pixelColor(44, 140), QColor(Qt::black));
  EXPECT_NE(painted(nullptr).pixelColor(44, 140), QColor(Qt::black));
  // Six coincident rings at 0.24 ... 0.04 build up on the edge.
  EXPECT_GT(painted(&descriptor).pixelColor(60, 140).red(), 61);
}

}  // namespace
}  // namespace lumivane
