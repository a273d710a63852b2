/*
 * Compares the picture of a still frame with the one a live board draws for the same configuration
 * and size, and checks baked posters and mirroring on still frames alone. Both paths end in a
 * snapshot of the same kind, so whole pictures can be compared byte for byte. They share the
 * bakedLevels source and the time kTime, which the configuration carries and the live board's
 * clock returns; if the two times differed, the pictures could differ for that reason alone.
 */
#include "render/still/still_frame.h"
#include "render/board_test_support.h"
#include "render/recording_host_view.h"

#include "model/catalogs/frame_catalog.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/board/board_sign.h"
#include "render/board/frame_layout.h"
#include "render/live/live_board.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

constexpr double kTime = 12.5;
constexpr double kPosterTime = 1.05;

// A baked recording's levels: the whole board lit at the poster time, one dim cell otherwise,
// so a picture shows which time was played.
std::optional<BakedOverlays> bakedLevels(const StageEffect&, bool, const GridLayout& grid, double time) {
  BakedOverlays overlays;
  std::vector<double> levels(static_cast<std::size_t>(grid.cellCount()), 0.0);
  // An exact comparison is enough, because the poster time is meant to arrive unchanged from the
  // configuration. A time that was altered on the way would take the dim branch and show up in the
  // picture.
  if (time == kPosterTime) {
    // The vector has one level per cell of the grid. A grid without cells skips the branch below,
    // since front() needs at least one element.
    std::fill(levels.begin(), levels.end(), 1.0);
  } else if (!levels.empty()) {
    levels.front() = 0.3;
  }
  overlays.primaryLevels = std::move(levels);
  return overlays;
}

BoardConfiguration still(const QString& message) {
  BoardConfiguration configuration;
  configuration.message = message;
  configuration.playbackMode = PlaybackMode::still;
  configuration.textScale = 1.5;
  configuration.materialStyle = MaterialStyle::denseSquare;
  configuration.timestamp = kTime;
  configuration.scrollTimestamp = kTime;
  return configuration;
}

class StillFrameTest : public testing::GLBoardTest {
 protected:
  // The still frame of `configuration` on a board of `size`.
  BoardRenderer::SnapshotPixelBuffer stillPicture(const BoardConfiguration& configuration, QSize size) {
    BoardRenderer renderer(device_);
    loadStillFrame(renderer, configuration, QSizeF(size), bakedLevels);
    auto picture = renderer.renderSnapshotPixelBuffer(size.width(), size.height());
    // A fatal assertion cannot be used in a function that returns a value. On failure an empty
    // picture is returned instead, and the callers' checks of width or lit pixels then fail.
    EXPECT_TRUE(picture);
    return picture ? *picture : BoardRenderer::SnapshotPixelBuffer{};
  }

  // The frame a live board of `size` draws for `configuration`, offscreen.
  BoardRenderer::SnapshotPixelBuffer livePicture(const BoardConfiguration& configuration, QSize size) {
    LiveBoard board(device_);
    board.setMediaClock([] { return kTime; });
    board.setBakedShowLevels(bakedLevels);
    RecordingHostView view(*device_);
    // The host view needs its size before apply, which takes the board's size from the view.
    // Bounds and drawable are equal, so one pixel stands for one point, as in the still frame.
    view.bounds = QSizeF(size);
    view.drawable = size;
    board.setHostedConfiguration(configuration);
    board.apply(view, false);
    auto picture = board.renderer().renderSnapshotPixelBuffer(size.width(), size.height());
    EXPECT_TRUE(picture);
    return picture ? *picture : BoardRenderer::SnapshotPixelBuffer{};
  }

  static int litPixels(const BoardRenderer::SnapshotPixelBuffer& picture) {
    int lit = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) lit += brightest(pixelAt(picture, x, y)) > 100 ? 1 : 0;
    }
    return lit;
  }
};

// A still frame and a live board's frame of the same sign at the same size are the same picture.
TEST_F(StillFrameTest, AStillFrameIsTheLiveBoardsFrame) {
  ASSERT_TRUE(kFontsPinned);
  struct Case {
    const char* what;
    BoardConfiguration configuration;
    QSize size;
  };
  std::vector<Case> cases;

  BoardConfiguration mirrored = still(QStringLiteral("LUMI"));
  mirrored.isMirrored = true;
  cases.push_back({"mirrored", mirrored, QSize(200, 80)});

  // A frame whose content rectangle falls between whole points: the board and its LED frame
  // take the rectangle rounded outward.
  FrameLayout layout;
  // The rectangle runs from 3.8 to 122.2 across and from 2.3 to 51.7 down. Rounded outward that is
  // 3 to 123 and 2 to 52, a board of 120 × 50.
  layout.contentRect = QRectF(3.8, 2.3, 118.4, 49.4);
  BoardSign sign;
  sign.message = QStringLiteral("OPEN");
  sign.playbackMode = PlaybackMode::still;
  sign.textScale = 1.5;
  sign.ledFrame = FrameCatalog::shared().ledFrameDescriptor(QStringLiteral("ledChase")).ledFrame;
  BoardSurfaceInputs surface;
  surface.boardSize = layout.boardSize();
  surface.timestamp = kTime;
  surface.scrollTimestamp = kTime;
  const BoardConfiguration framed = boardConfigurationFromSign(sign, surface);
  // Without levels for the LED frame this case would quietly turn into a plain board and no longer
  // test the frame.
  ASSERT_FALSE(framed.ledFrameLevels.empty());
  cases.push_back({"an LED frame at a fractional content rectangle", framed, layout.boardRect().size()});

  BoardConfiguration vertical = still(QStringLiteral("UP"));
  vertical.scrollAxis = ScrollAxis::vertical;
  vertical.allowsPortraitTate = true;
  // Taller than wide, so the vertical layout is drawn on a portrait board.
  cases.push_back({"vertical", vertical, QSize(60, 200)});

  BoardConfiguration painted = still(QStringLiteral("PAINT"));
  painted.bannerPaint = TextPaint{TextPaint::CharacterRainbow{false}};
  cases.push_back({"painted", painted, QSize(200, 80)});

  BoardConfiguration baked = still(QStringLiteral("SHOW"));
  BakedShow show;
  show.asset = {"still-frame-show", std::string(64, '0'), 1};
  show.duration = 2;
  show.posterTime = kPosterTime;
  StageEffect bakedEffect;
  bakedEffect.show = StageEffectShow{show};
  baked.stageEffect = bakedEffect;
  baked.stageEffectReduceMotion = true;  // the live board shows the poster too
  // 200 × 80 points at a pitch of 20 hold 10 × 4 cells, the number of levels bakedLevels is
  // expected to fill.
  baked.ledPitch = 20;
  cases.push_back({"a baked stage effect with a poster time", baked, QSize(200, 80)});

  BoardConfiguration fireworks = still(QStringLiteral("HANABI"));
  fireworks.stageEffect = StageEffect::nagaoka();
  fireworks.stageEffectReduceMotion = true;
  cases.push_back({"fireworks under reduce motion", fireworks, QSize(200, 80)});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stillFrame = stillPicture(c.configuration, c.size);
    const auto liveFrame = livePicture(c.configuration, c.size);
    ASSERT_EQ(stillFrame.width, c.size.width());
    ASSERT_EQ(liveFrame.width, c.size.width());
    // Two black pictures would compare as equal, so the still frame must show some light before
    // the comparison means anything.
    EXPECT_GT(litPixels(stillFrame), 0) << "the picture is dark";
    // Comparing inside EXPECT_TRUE keeps a failure from printing both byte arrays, which EXPECT_EQ
    // would try to do.
    EXPECT_TRUE(stillFrame.bgraBytes == liveFrame.bgraBytes) << "the still frame differs from the live board's";
  }
}

// The still frame plays a baked recording at its poster time, and shows the board's own levels
// when the recording has none.
TEST_F(StillFrameTest, ABakedRecordingShowsItsPosterOrNothing) {
  // The message is empty, so whatever lights up comes from the baked levels and not from text.
  BoardConfiguration configuration = still(QString());
  BakedShow show;
  show.asset = {"still-frame-show", std::string(64, '0'), 1};
  show.duration = 2;
  show.posterTime = kPosterTime;
  StageEffect effect;
  effect.show = StageEffectShow{show};
  configuration.stageEffect = effect;
  configuration.ledPitch = 20;
  const QSize size(200, 80);
  const int poster = litPixels(stillPicture(configuration, size));
  // The bar is 4000 of 16000 pixels. One cell covers at most 20 × 20 = 400, so the single dim cell
  // of another time could not reach it.
  EXPECT_GT(poster, size.width() * size.height() / 4) << "the poster lights every cell";

  show.posterTime.reset();
  // The changed show is put into the effect and the effect into the configuration again, so that
  // the missing poster time reaches the second drawing.
  effect.show = StageEffectShow{show};
  configuration.stageEffect = effect;
  EXPECT_EQ(litPixels(stillPicture(configuration, size)), 0) << "no poster: the board's own (dark) levels";
}

// A mirrored board is the plain board flipped left to right, pixel for pixel.
TEST_F(StillFrameTest, AMirroredBoardIsThePlainOneFlipped) {
  ASSERT_TRUE(kFontsPinned);
  const QSize size(200, 80);
  BoardConfiguration configuration = still(QStringLiteral("L7"));
  const auto plain = stillPicture(configuration, size);
  configuration.isMirrored = true;
  const auto mirrored = stillPicture(configuration, size);
  ASSERT_EQ(plain.bgraBytes.size(), mirrored.bgraBytes.size());
  EXPECT_FALSE(plain.bgraBytes == mirrored.bgraBytes) << "the message must not read the same both ways";
  int differing = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const Pixel a = pixelAt(plain, x, y);
      // Column x is matched with width - 1 - x: column 0 of the plain picture with column 199 of
      // the mirrored one.
      const Pixel b = pixelAt(mirrored, size.width() - 1 - x, y);
      // Only the first three channels are compared, and each may be off by up to 2 to allow for
      // rounding. The sum counts channels, so one wrong pixel can add up to three.
      for (int channel = 0; channel < 3; ++channel) differing += std::abs(a[channel] - b[channel]) > 2 ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace lumivane
