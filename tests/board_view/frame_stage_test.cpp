/*
 * Feeds a FrameStage complete sets of inputs and checks the rendered pixels, the place its field
 * callback gives the board, and the chrome plan derived from the inputs. The fixture owns the
 * stage, a clock set by hand and a count of placements; two helpers build a standard frame that
 * each test then alters. The plan and hue phase tests call free functions and need no stage.
 */
#include "board_view/frame_stage.h"

#include "chrome_test_images.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using chrome_test::colorNear;
using Kind = FrameChromePlan::Kind;

// Darker than the pure blue of the border, so a probe can tell the two apart.
const QColor kBoardColor(0, 0, 128);

// A 400 × 300 stage whose frame puts the board at (40, 60, 240 × 180) with a bottom band
// (0, 240, 400 × 60), a red matte and a blue border 6 wide.
FrameDescriptor framed(std::optional<QString> overlay) {
  FrameDescriptor descriptor;
  descriptor.id = QStringLiteral("test-frame");
  // Fractions in the order top, left, bottom, right: 0.2 × 300 = 60 above and below, 0.1 × 400 =
  // 40 on the left and 0.3 × 400 = 120 on the right. The uneven sides make mirroring show.
  descriptor.insetsNorm = {0.2, 0.1, 0.2, 0.3};
  descriptor.matte = FrameFill{{1, 0, 0}};
  descriptor.border = FrameBorder{6, {0, 0, 1, 1}, 0};
  // The band is given no fill of its own here; the layer test expects it in the board background's
  // green.
  FrameBand band;
  band.id = QStringLiteral("caption");
  band.edge = QStringLiteral("bottom");
  descriptor.bands = {band};
  descriptor.overlay = std::move(overlay);
  return descriptor;
}

FrameStageInputs inputsFor(FrameDescriptor descriptor) {
  FrameStageInputs inputs;
  inputs.descriptor = std::move(descriptor);
  inputs.boardBackground = BoardBackground::custom({0, 255, 0});
  return inputs;
}

// A stage on a hand-moved clock whose field holds a plain placeholder board, placed 10 points
// inside the content rectangle (so the fill and border around it stay visible).
class FrameStageTest : public ::testing::Test {
 protected:
  // The clock reads the member at each call, so a test moves time by assigning to it.
  FrameStageTest() : stage(nullptr, [this] { return now; }) {
    stage.resize(400, 300);
    auto* field = new QWidget;
    board = new QWidget(field);
    // A plain child widget does not paint its background unless this is set, and the board would
    // then be missing from the picture.
    board->setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, kBoardColor);
    board->setPalette(palette);
    stage.setField(field, [this](QWidget&, const FrameFieldGeometry& geometry) {
      ++placements;
      // Mirroring is applied by placed(), before the inset. Unmirrored, (40, 60, 240 × 180)
      // becomes (50, 70, 220 × 160).
      board->setGeometry(geometry.placed(geometry.layout.contentRect).adjusted(10, 10, -10, -10).toRect());
    });
    stage.show();
  }

  // The stage over magenta, so what it leaves unpainted shows.
  QImage picture() {
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    // DrawChildren without DrawWindowBackground leaves out the stage's own window background,
    // which would otherwise cover the magenta.
    stage.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }

  // Declared before the stage so that it is initialised before the stage can ask for the time, and
  // outlives it.
  Date now{0};
  FrameStage stage;
  QWidget* board = nullptr;
  int placements = 0;
};

TEST_F(FrameStageTest, LayersStackBackdropFillsBorderBoardChrome) {
  stage.setInputs(inputsFor(framed(QStringLiteral("safeBrackets"))));
  EXPECT_EQ(stage.frameLayout().contentRect, QRectF(40, 60, 240, 180));
  EXPECT_EQ(board->geometry(), QRect(50, 70, 220, 160));
  const QImage image = picture();
  // Across the left edge, the border covers x = 40 to 45, the content fill shows from 46 to 49 and
  // the board starts at 50. The bracket arm is white at 0.82 over the board: red is 0.82 × 255 =
  // 209, and blue is 209 + 0.18 × 128 = 232.
  struct Probe {
    QPoint point;
    QColor expected;
    const char* layer;
  } probes[] = {
      {{5, 5}, Qt::red, "matte"},
      {{5, 270}, Qt::green, "band fill over the matte"},
      {{42, 150}, Qt::blue, "border inside the content edge"},
      {{48, 150}, Qt::green, "content fill"},
      {{150, 150}, kBoardColor, "board"},
      {{54, 90}, QColor(209, 209, 232), "brackets over the board"},
  };
  for (const Probe& probe : probes)
    EXPECT_TRUE(colorNear(image.pixelColor(probe.point), probe.expected, 3)) << probe.layer;
}

TEST_F(FrameStageTest, WithoutAMatteTheBoardFillIsTheBackdropOrNothing) {
  // The same black background is painted in the classic look but left out in the ws2812b look,
  // where the magenta shows through.
  struct Case {
    BoardBackground background;
    MaterialStyle look;
    QColor backdrop;
  } cases[] = {
      {BoardBackground::custom({0, 255, 0}), MaterialStyle::nixie, Qt::green},
      {BoardBackground::named(BoardBackground::Kind::black), MaterialStyle::classic, Qt::black},
      {BoardBackground::named(BoardBackground::Kind::black), MaterialStyle::ws2812b, Qt::magenta},
  };
  for (const Case& c : cases) {
    FrameStageInputs inputs = inputsFor(framed(std::nullopt));
    // With matte and border gone, the board fill is what can colour the two probes: one in the
    // stage's corner, one between the content edge and the board.
    inputs.descriptor.matte.reset();
    inputs.descriptor.border.reset();
    inputs.boardBackground = c.background;
    inputs.materialStyle = c.look;
    stage.setInputs(inputs);
    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(5, 5), c.backdrop) << c.background.rawValue();
    EXPECT_EQ(image.pixelColor(48, 150), c.backdrop) << c.background.rawValue();
  }
}

TEST_F(FrameStageTest, BorderNeedsAColourAndAWidthAndRoundsOnlyWithARadius) {
  struct Case {
    FrameBorder border;
    bool drawn;
    bool cornerCovered;
  } cases[] = {
      {{6, {0, 0, 1, 1}, 0}, true, true},
      {{6, {0, 0, 1, 1}, 30}, true, false},
      {{0, {0, 0, 1, 1}, 0}, false, false},
      {{6, {}, 0}, false, false},
  };
  for (const Case& c : cases) {
    FrameStageInputs inputs = inputsFor(framed(std::nullopt));
    inputs.descriptor.border = c.border;
    stage.setInputs(inputs);
    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(42, 150) == QColor(Qt::blue), c.drawn) << c.border.width << " " << c.border.cornerRadius;
    // This probe sits just inside the content corner. With radius 30 the arc's centre is (70, 90),
    // about 40 away, so the rounded border misses it while the square one covers it.
    EXPECT_EQ(image.pixelColor(41, 61) == QColor(Qt::blue), c.cornerCovered) << c.border.cornerRadius;
  }
}

TEST_F(FrameStageTest, MirroringMovesOnlyTheBoardContent) {
  FrameStageInputs inputs = inputsFor(framed(QStringLiteral("safeBrackets")));
  inputs.isMirrored = true;
  stage.setInputs(inputs);
  // The board's rectangle flips about the stage's centre: 400 − 280 = 120.
  EXPECT_EQ(board->geometry(), QRect(130, 70, 220, 160));
  const QImage image = picture();
  EXPECT_EQ(image.pixelColor(42, 150), QColor(Qt::blue));  // the border stays where the frame puts it
  // The mirrored board starts at x = 130 and no longer covers this point. White at 0.82 over green
  // leaves red and blue at 209 and green at 255.
  EXPECT_TRUE(colorNear(image.pixelColor(54, 90), QColor(209, 255, 209), 3));  // so do the brackets, now over the fill
  EXPECT_EQ(image.pixelColor(200, 150), kBoardColor);
}

TEST_F(FrameStageTest, A3DFrameShowsTheBoardAloneStillMirrored) {
  FrameStageInputs inputs = inputsFor(framed(QStringLiteral("safeBrackets")));
  inputs.descriptor.is3D = true;
  inputs.isMirrored = true;
  stage.setInputs(inputs);
  EXPECT_EQ(stage.chromePlan().kind, Kind::none);
  // Mirroring is the sign's orientation, not a part of the frame: it holds for 3D frames too.
  EXPECT_TRUE(stage.fieldGeometry().isMirrored);
  EXPECT_EQ(board->geometry(), QRect(130, 70, 220, 160));
  const QImage image = picture();
  // Neither the matte here nor the border and fill at the next probe are painted.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::magenta));
  EXPECT_EQ(image.pixelColor(42, 150), QColor(Qt::magenta));
  EXPECT_EQ(image.pixelColor(200, 150), kBoardColor);
  // The mirrored content starts at x = 120, so brackets that followed it would have their left arm
  // 14 further in, at this point.
  EXPECT_EQ(image.pixelColor(134, 90), kBoardColor);  // no brackets
}

TEST_F(FrameStageTest, FieldIsPlacedAgainOnlyWhenTheLayoutChanges) {
  stage.setInputs(inputsFor(framed(std::nullopt)));
  // Later counts are compared with this one, so it does not matter how often the setup placed the
  // field.
  const int before = placements;
  FrameStageInputs tinted = stage.inputs();
  tinted.overlayStyle.tint = {0, 1, 0, 1};
  stage.setInputs(tinted);
  EXPECT_EQ(placements, before);
  // The insets are fractions of the stage, so a wider stage moves the content rectangle and calls
  // for one new placement.
  stage.resize(500, 300);
  EXPECT_EQ(placements, before + 1);
  EXPECT_EQ(stage.frameLayout().bounds, QRectF(0, 0, 500, 300));
  EXPECT_EQ(stage.field()->geometry(), QRect(0, 0, 500, 300));
}

TEST_F(FrameStageTest, AFieldHandedOverToALaidOutStageIsPlacedAtOnce) {
  stage.setInputs(inputsFor(framed(std::nullopt)));
  // Delivers events still pending from the setup, so that they cannot do the placing that setField
  // itself must do.
  QCoreApplication::processEvents();
  auto* field = new QWidget;
  field->resize(stage.size());  // already the stage's size: nothing about it changes but its owner
  auto* late = new QWidget(field);
  stage.setField(field, [late](QWidget&, const FrameFieldGeometry& geometry) {
    late->setGeometry(geometry.placed(geometry.layout.contentRect).toRect());
  });
  EXPECT_EQ(late->geometry(), stage.frameLayout().contentRect.toRect());
  // Guards the comparison above, which two empty rectangles would also pass.
  EXPECT_FALSE(late->geometry().isEmpty());
}

TEST(DanmakuFrameStagePlanTest, ChromeRowFollowsCaptureHueAndMotion) {
  // The hue cycles when rainbow is on, the overlay is one that takes it, motion is not reduced and
  // no capture time is set; candleGlow and unknown ids keep a fixed hue. For a capture at 10 s the
  // phase is the fraction of 10 × 0.12 = 1.2, which is 0.2. With reduced motion a capture falls
  // back to phase 0 and time 1.2.
  struct Case {
    const char* overlay;
    bool isRainbow;
    bool reduceMotion;
    std::optional<double> captureTime;
    FrameChromePlan expected;
  } cases[] = {
      {"edgeGlow", true, false, {}, {Kind::painted, true, 0, 1.2, false}},
      {"edgeGlow", true, true, {}, {Kind::painted, false, 0, 1.2, true}},
      {"edgeGlow", false, false, {}, {Kind::painted, false, 0, 1.2, false}},
      {"candleGlow", true, false, {}, {Kind::painted, false, 0, 1.2, false}},
      {"priceTagBorder", true, false, {}, {Kind::painted, true, 0, 1.2, false}},
      {"neonTube", true, false, {}, {Kind::neonTube, true, 0, 1.2, false}},
      {"agedNeonTube", false, true, {}, {Kind::neonTube, false, 0, 1.2, true}},
      {"neonTube", true, true, {}, {Kind::neonTube, false, 0, 1.2, true}},
      {"unknown", true, false, {}, {Kind::painted, false, 0, 1.2, false}},
      // A capture draws one picture, the tube included, at its own time and hue.
      {"neonTube", true, false, 10, {Kind::painted, false, static_cast<float>(0.2), 10, false}},
      {"edgeGlow", true, true, 10, {Kind::painted, false, 0, 1.2, false}},
  };
  for (const Case& c : cases) {
    FrameStageInputs inputs;
    inputs.descriptor.overlay = QString::fromLatin1(c.overlay);
    inputs.overlayStyle.isRainbow = c.isRainbow;
    inputs.reduceMotion = c.reduceMotion;
    inputs.captureTime = c.captureTime;
    const FrameChromePlan plan = frameChromePlan(inputs);
    EXPECT_EQ(plan.kind, c.expected.kind) << c.overlay;
    EXPECT_EQ(plan.cyclesHue, c.expected.cyclesHue) << c.overlay;
    // The phase has single precision, hence a looser tolerance than for the time.
    EXPECT_NEAR(plan.huePhase, c.expected.huePhase, 1e-6) << c.overlay;
    EXPECT_NEAR(plan.time, c.expected.time, 1e-12) << c.overlay;
    EXPECT_EQ(plan.reduceMotion, c.expected.reduceMotion) << c.overlay;
  }
  FrameStageInputs noOverlay;
  noOverlay.overlayStyle.isRainbow = true;
  EXPECT_EQ(frameChromePlan(noOverlay).kind, Kind::painted);
  EXPECT_FALSE(frameChromePlan(noOverlay).cyclesHue);
}

TEST(DanmakuFrameStagePlanTest, HuePhaseCyclesEvery8Point3SecondsInSinglePrecision) {
  EXPECT_EQ(frameStageHuePhase(0), 0);
  // The hue makes 0.12 turns a second, so 25/9 s is a third of a turn. The next line adds one
  // second to a full turn and must wrap to 0.12.
  EXPECT_NEAR(frameStageHuePhase(25.0 / 9), 1.0 / 3, 1e-6);
  EXPECT_NEAR(frameStageHuePhase(1.0 / 0.12 + 1), 0.12, 1e-6);
  const double phase = frameStageHuePhase(7.8e8 + 0.5);
  // The round trip through float changes nothing only if the phase already is a single-precision
  // value.
  EXPECT_EQ(phase, static_cast<double>(static_cast<float>(phase)));
  EXPECT_GE(phase, 0);
  EXPECT_LT(phase, 1);
}

TEST_F(FrameStageTest, RainbowChromeCyclesItsHueWhileTheSceneIsActive) {
  FrameStageInputs inputs = inputsFor(framed(QStringLiteral("priceTagBorder")));
  // A black matte keeps the red one from being mistaken for the hue-0 stroke at the probe, 3 above
  // the board.
  inputs.descriptor.matte = FrameFill{{0, 0, 0}};
  inputs.overlayStyle.isRainbow = true;
  stage.setInputs(inputs);
  EXPECT_TRUE(stage.isCyclingHue());
  // The price-tag stroke straddles the board's top edge: read it just above, over the matte.
  EXPECT_TRUE(colorNear(picture().pixelColor(150, 57), QColor(255, 46, 46), 3));  // hue 0
  now = Date{25.0 / 9};
  // The clock was moved by hand, so the stage is told to take up the new hue. A third of a turn
  // brings green to full and leaves red and blue at 0.18 × 255 = 46.
  stage.refreshHue();
  EXPECT_TRUE(colorNear(picture().pixelColor(150, 57), QColor(46, 255, 46), 3));  // a third round

  stage.setSceneActive(false);
  EXPECT_FALSE(stage.isCyclingHue());
  stage.setSceneActive(true);
  EXPECT_TRUE(stage.isCyclingHue());
  // The clock still stands at 25/9 s, so the hue 0 expected below shows that reduced motion resets
  // the phase and does not freeze it.
  inputs.reduceMotion = true;
  stage.setInputs(inputs);
  EXPECT_FALSE(stage.isCyclingHue());
  EXPECT_TRUE(colorNear(picture().pixelColor(150, 57), QColor(255, 46, 46), 3));  // hue 0
}

TEST_F(FrameStageTest, NeonFramesGetTheTubeOverlay) {
  FrameStageInputs inputs = inputsFor(framed(QStringLiteral("neonTube")));
  inputs.reduceMotion = true;  // settled: fully lit
  stage.setInputs(inputs);
  EXPECT_EQ(stage.chromePlan().kind, Kind::neonTube);
  // The white tube runs along the board's edge, over the blue border.
  EXPECT_GT(picture().pixelColor(150, 62).red(), 200);
  stage.setInputs(inputsFor(framed(std::nullopt)));
  EXPECT_EQ(stage.chromePlan().kind, Kind::painted);
  // Blue again: the tube has gone along with the overlay id.
  EXPECT_EQ(picture().pixelColor(150, 62), QColor(Qt::blue));
}

}  // namespace
}  // namespace lumivane
