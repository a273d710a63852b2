#include "stage_lane_test_support.h"

namespace lumivane {
namespace {

using testing::StageLaneTest;

// Canvas 320 × 180: the message sits in the middle 24 % of the height (rows 68...112).
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kMessageTop = 68;
constexpr int kMessageBottom = 112;

StageEffect fireworksOf(std::vector<FireworksShow::Cue> cues, std::optional<std::uint32_t> accent = {}) {
  StageEffect effect;
  effect.show = StageEffectShow{FireworksShow(10, std::move(cues), 0.8f, FireworksShow::Setting::river)};
  effect.accentRGB = accent;
  return effect;
}

FireworksShow::Cue cue(float x, FireworksShow::Kind kind) {
  FireworksShow::Cue c;
  c.time = 1;
  c.x = x;
  c.y = 0.25f;
  c.radius = 0.12f;
  c.color = {0.1f, 0.9f, 0.2f};
  c.inner = {0.1f, 0.9f, 0.2f};
  c.kind = kind;
  return c;
}

TEST_F(StageLaneTest, BuiltInFireworksLightTheMessageAndShellsAboveTheWaterline) {
  const auto busy = draw(frameOf(StageEffect::nagaoka(), 22.4));
  const Picture text(*busy.text);
  const Picture ownership(*busy.ownership);
  const int waterline = static_cast<int>(0.76 * kHeight);
  EXPECT_GT(text.maxAlpha(100, kMessageTop, 220, kMessageBottom), 200) << "the message";
  EXPECT_GT(text.maxAlpha(0, 0, kWidth, kMessageTop), 200) << "bursts above the message";
  EXPECT_GT(ownership.maxAlpha(0, 0, kWidth, kMessageTop), 200) << "bursts own their colours";
  EXPECT_GT(text.maxAlpha(0, waterline + 2, kWidth, kHeight), 0) << "their reflection";
  EXPECT_LT(text.maxAlpha(0, waterline + 2, kWidth, kHeight), text.maxAlpha(0, 0, kWidth, waterline))
      << "the water darkens what it mirrors";

  // Before the first shell rises, the sky holds only the moon (top right).
  const Picture dark(*draw(frameOf(StageEffect::nagaoka(), 0.2)).text);
  EXPECT_EQ(dark.maxAlpha(0, 0, 220, kMessageTop), 0);
  EXPECT_GT(dark.maxAlpha(100, kMessageTop, 220, kMessageBottom), 200);
}

// The board shows one light per LED cell, so the sky is lit per cell: above the message every
// 4 × 4-pixel cell of the 80 × 45 grid is one value, and the bursts still light some cells.
TEST_F(StageLaneTest, TheSkyIsLitOncePerLEDCell) {
  const Picture text(*draw(frameOf(StageEffect::nagaoka(), nagaokaFireworksShow().busiestMoment())).text);
  constexpr int kPitch = 4;
  int litCells = 0;
  for (int top = 0; top + kPitch <= kMessageTop; top += kPitch) {
    for (int left = 0; left < kWidth; left += kPitch) {
      const int cell = text.alpha(left, top);
      litCells += cell > 0 ? 1 : 0;
      for (int y = top; y < top + kPitch; ++y)
        for (int x = left; x < left + kPitch; ++x) ASSERT_EQ(text.alpha(x, y), cell) << x << "," << y;
    }
  }
  EXPECT_GT(litCells, 20);
}

// Composed at half scale, each pixel stands for a 2 × 2 block of the canvas: the sky is the same
// per cell and the message still lights.
TEST_F(StageLaneTest, AtHalfScaleTheFireworksLaneDrawsTheSameSkyOnAQuarterOfThePixels) {
  const StageEffectLaneFrame frame = frameOf(StageEffect::nagaoka(), nagaokaFireworksShow().busiestMoment());
  const Picture full(*draw(frame).text);
  const StageEffectOutput output = draw(frame, 0.5);
  const Picture half(*output.text);
  ASSERT_EQ(QSize(half.width, half.height), QSize(kWidth / 2, kHeight / 2));
  EXPECT_EQ(QSize(output.ownership->width(), output.ownership->height()), QSize(kWidth / 2, kHeight / 2));
  int lit = 0;
  for (int y = 0; y < kMessageTop / 2; ++y) {
    for (int x = 0; x < half.width; ++x) {
      ASSERT_EQ(half.alpha(x, y), full.alpha(2 * x, 2 * y)) << x << "," << y;
      lit += half.alpha(x, y) > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 20);
  EXPECT_GT(half.maxAlpha(50, kMessageTop / 2, 110, kMessageBottom / 2), 200) << "the message";
}

// The cluster lane at half scale shows the whole canvas on a quarter of the pixels: block by
// block it carries the full picture's ink, the surround's ring reaching the far edges.
TEST_F(StageLaneTest, AtHalfScaleTheClusterLaneShowsTheWholeCanvasOnAQuarterOfThePixels) {
  StageEffect effect;
  effect.surround = StageEffect::Surround::christmas;
  effect.presentation = StageEffect::Presentation::hopRelay;
  const StageEffectLaneFrame frame = frameOf(effect, 1);
  const Picture full(*draw(frame).text);
  const StageEffectOutput output = draw(frame, 0.5);
  const Picture half(*output.text);
  ASSERT_EQ(QSize(half.width, half.height), QSize(kWidth / 2, kHeight / 2));
  EXPECT_EQ(QSize(output.ownership->width(), output.ownership->height()), QSize(kWidth / 2, kHeight / 2));
  constexpr int kBlock = 10;  // half-scale pixels
  for (int y = 0; y < half.height; y += kBlock) {
    for (int x = 0; x < half.width; x += kBlock) {
      const double area = kBlock * kBlock;
      const double halfMean = static_cast<double>(half.sumAlpha(x, y, x + kBlock, y + kBlock)) / area;
      const double fullMean =
          static_cast<double>(full.sumAlpha(2 * x, 2 * y, 2 * (x + kBlock), 2 * (y + kBlock))) / (4 * area);
      EXPECT_NEAR(halfMean, fullMean, 8) << x << "," << y;
    }
  }
  EXPECT_GT(half.maxAlpha(half.width - kBlock, 0, half.width, half.height), 150) << "the ring's right side";
  EXPECT_GT(half.maxAlpha(0, half.height - kBlock, half.width, half.height), 150) << "the ring's bottom";
  EXPECT_GT(half.maxAlpha(50, kMessageTop / 2, 110, kMessageBottom / 2), 50) << "the message";
}

TEST_F(StageLaneTest, ReducedMotionDrawsTheSameStillEveryTime) {
  for (StageEffect effect : {StageEffect::nagaoka(), [] {
                               StageEffect e;
                               e.surround = StageEffect::Surround::christmas;
                               e.presentation = StageEffect::Presentation::hopRelay;
                               return e;
                             }()}) {
    lane_.reset();
    std::vector<std::vector<std::uint8_t>> pictures;
    for (double time : {0.0, 3.7, 17.25, 100.0}) {
      auto frame = frameOf(effect, time);
      frame.reduceMotion = true;
      const auto output = draw(frame);
      std::vector<std::uint8_t> bytes = Picture(*output.text).bytes;
      const auto owned = Picture(*output.ownership).bytes;
      bytes.insert(bytes.end(), owned.begin(), owned.end());
      pictures.push_back(std::move(bytes));
    }
    for (std::size_t i = 1; i < pictures.size(); ++i) EXPECT_EQ(pictures[i], pictures[0]) << i;
  }
  // The built-in show's still is its busiest moment.
  const double busiest = nagaokaFireworksShow().busiestMoment();
  const auto live = Picture(*draw(frameOf(StageEffect::nagaoka(), busiest)).text).bytes;
  auto still = frameOf(StageEffect::nagaoka(), 3);
  still.reduceMotion = true;
  EXPECT_EQ(Picture(*draw(still).text).bytes, live);
}

TEST_F(StageLaneTest, AccentRecoloursOnlyTheFans) {
  // A fan on the left, a chrysanthemum on the right, both green; drawn 1 s after they burst.
  const std::vector cues = {cue(0.25f, FireworksShow::Kind::fan), cue(0.75f, FireworksShow::Kind::chrysanthemum)};
  const Picture plain(*draw(frameOf(fireworksOf(cues), 2)).ownership);
  const Picture red(*draw(frameOf(fireworksOf(cues, 0xFF0000), 2)).ownership);
  const auto redDominates = [](const Picture& p, int x0, int x1) {
    long reds = 0, greens = 0;
    for (int y = 0; y < kMessageTop; ++y)
      for (int x = x0; x < x1; ++x) {
        reds += p.channel(x, y, 2);
        greens += p.channel(x, y, 1);
      }
    EXPECT_GT(reds + greens, 0);
    return reds > greens;
  };
  EXPECT_FALSE(redDominates(plain, 0, kWidth / 2));
  EXPECT_TRUE(redDominates(red, 0, kWidth / 2)) << "the fan takes the accent";
  EXPECT_FALSE(redDominates(red, kWidth / 2, kWidth)) << "the chrysanthemum keeps its green";

  // Nor does the message colour reach the shells.
  auto pinkMessage = frameOf(fireworksOf(cues), 2);
  pinkMessage.color = ColorMode::named(ColorMode::Kind::pink);
  const Picture pink(*draw(pinkMessage).ownership);
  for (int y = 0; y < kMessageTop - 10; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(pink.channel(x, y, 2), plain.channel(x, y, 2)) << x << "," << y;
}

TEST_F(StageLaneTest, ChristmasSurroundLightsTheBorder) {
  StageEffect effect;
  effect.surround = StageEffect::Surround::christmas;
  const auto output = draw(frameOf(effect, 1));
  const Picture text(*output.text);
  const Picture ownership(*output.ownership);
  const int band = 20;
  EXPECT_GT(text.maxAlpha(0, 0, kWidth, band), 200) << "top";
  EXPECT_GT(text.maxAlpha(0, kHeight - band, kWidth, kHeight), 200) << "bottom";
  EXPECT_GT(text.maxAlpha(0, band, band, kHeight - band), 200) << "left";
  EXPECT_GT(text.maxAlpha(kWidth - band, band, kWidth, kHeight - band), 200) << "right";
  EXPECT_GT(ownership.maxAlpha(0, 0, kWidth, band), 200) << "the bulbs own their colours";
  // Between the ring and the message the canvas stays dark.
  EXPECT_EQ(text.maxAlpha(band + 10, band + 10, kWidth - band - 10, kMessageTop - 4), 0);
  EXPECT_GT(text.maxAlpha(100, kMessageTop, 220, kMessageBottom), 200) << "the message";

  // The chase moves round the ring.
  EXPECT_NE(Picture(*draw(frameOf(effect, 1.5)).text).bytes, text.bytes);
}

TEST_F(StageLaneTest, HopRelayLightsTheClustersInTurn) {
  StageEffect effect;
  effect.presentation = StageEffect::Presentation::hopRelay;
  // Four clusters: a hop cycle of 0.72 + 4 × 0.288 s, each cluster's turn 0.288 s.
  const auto firstTurn = Picture(*draw(frameOf(effect, 0.144, QStringLiteral("ABCD"))).text);
  ASSERT_EQ(lane_->clusterSource()->prepared()->count, 4u);
  const auto lastTurn = Picture(*draw(frameOf(effect, 3.5 * 0.288, QStringLiteral("ABCD"))).text);
  const auto resting = Picture(*draw(frameOf(effect, 4.5 * 0.288, QStringLiteral("ABCD"))).text);
  // The message's outer quarters, over all rows so the raised cluster counts.
  const QRectF rect = stageEffectMessageRect(lane_->clusterSource()->prepared()->size, QSizeF(kWidth, kHeight));
  const int quarter = static_cast<int>(rect.width() / 4);
  const int left0 = static_cast<int>(rect.left());
  const int right1 = static_cast<int>(rect.right()) + 1;
  const auto left = [&](const Picture& p) { return p.sumAlpha(left0, 0, left0 + quarter, kHeight); };
  const auto right = [&](const Picture& p) { return p.sumAlpha(right1 - quarter, 0, right1, kHeight); };
  EXPECT_GT(left(firstTurn), 2 * right(firstTurn));
  EXPECT_GT(right(lastTurn), 2 * left(lastTurn));
  EXPECT_GT(left(resting), left(lastTurn));
  EXPECT_GT(right(resting), right(firstTurn));
  // The cluster whose turn it is hops up above the message's rows.
  EXPECT_GT(firstTurn.maxAlpha(left0, 0, left0 + quarter, kMessageTop - 2), 0);
  EXPECT_EQ(resting.maxAlpha(0, 0, kWidth, kMessageTop - 2), 0);
}

}  // namespace
}  // namespace lumivane
