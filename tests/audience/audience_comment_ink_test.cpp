/*
 * Checks how a feed is turned into one level and one tint for each cell of a grid. The tests run
 * comments in a chosen mode, set their progress by hand, render onto a grid and compare single
 * cells, so expected positions can be worked out from rows, columns and mask aspect. Rendering
 * gives no result at all when there is nothing to lay down, and the tests tell that apart from a
 * band that is present at level 0. The band is marked in the tints, not in the levels.
 */
#include "audience/audience_comment_ink.h"

#include "audience/audience_comment_geometry.h"
#include "audience_feed_fixture.h"
#include "model/board/grid_layout.h"

#include <set>

namespace lumivane {
namespace {

using testing::solidMask;

constexpr CellTint kBand = kCellTintCommentBandTag;

CellTint paletteTint(std::size_t index) { return packCellTint(kAudienceCommentTints[index]); }

class AudienceInkTest : public testing::AudienceFeedTest {
 protected:
  // A feed in `mode` running `texts` (the first banner let in), every comment at `progress`.
  AudienceCommentFeed& runningFeed(AudienceCommentMode mode, std::initializer_list<const char*> texts,
                                   double progress) {
    // The mode comes first because changing it clears the feed. Banners only wait until a surface
    // ticks, so one tick lets the first in; progress is written after that, so no tick follows
    // that could retire a comment placed near its end.
    AudienceCommentFeed& feed = makeFeed();
    feed.setMode(mode);
    receiveAll(texts);
    if (mode == AudienceCommentMode::banner) tickAfter(0, surface_, QSizeF(1000, 500));
    for (const auto& comment : feed.active()) comment->traveled = progress;
    return feed;
  }

  static std::optional<AudienceCommentInk> ink(const AudienceCommentFeed& feed, std::int64_t rows, std::int64_t columns,
                                               AudienceInkStyle style = AudienceInkStyle::sign, double bandLevel = 0,
                                               bool usesSignMask = true) {
    // Cells are square and the surface is exactly as large as the grid, so its ratio is rows /
    // columns: 50 × 100 cells give 0.5.
    const AudienceInkSurface surface{rows, columns, QSizeF(10, 10),
                                     QSizeF(10.0 * static_cast<double>(columns), 10.0 * static_cast<double>(rows))};
    return renderAudienceCommentInk(feed, surface, style, usesSignMask, bandLevel);
  }

  static double level(const AudienceCommentInk& ink, std::int64_t columns, std::int64_t row, std::int64_t column) {
    // Cells are stored row by row, so the caller must pass the same column count that was used for
    // rendering.
    return ink.levels[static_cast<std::size_t>(row * columns + column)];
  }
  static CellTint tint(const AudienceCommentInk& ink, std::int64_t columns, std::int64_t row, std::int64_t column) {
    return ink.tints[static_cast<std::size_t>(row * columns + column)];
  }

  // Rows with a lit cell in `column`.
  static std::set<std::int64_t> litRows(const AudienceCommentInk& ink, std::int64_t rows, std::int64_t columns,
                                        std::int64_t column) {
    std::set<std::int64_t> lit;
    for (std::int64_t row = 0; row < rows; ++row) {
      if (level(ink, columns, row, column) > 0) lit.insert(row);
    }
    return lit;
  }
};

TEST_F(AudienceInkTest, AnEmptyFeedLaysOnlyTheBannerBand) {
  struct Case {
    const char* name;
    AudienceCommentMode mode;
    AudienceInkStyle style;
    double bandLevel;
    std::optional<double> bandShows;  // none: nothing is drawn
  };
  // A band needs banner mode and a style other than plain. The sign style lays it at level 0,
  // where only the tint shows that it is there; a negative level is raised to 0 but still gives a
  // band.
  const Case cases[] = {
      {"board in banner mode", AudienceCommentMode::banner, AudienceInkStyle::sign, 0, 0.0},
      {"overlay in banner mode", AudienceCommentMode::banner, AudienceInkStyle::banded, 0.7, 0.7},
      {"negative band level", AudienceCommentMode::banner, AudienceInkStyle::banded, -2, 0.0},
      {"board in lane mode", AudienceCommentMode::overlay, AudienceInkStyle::sign, 0, std::nullopt},
      {"plain overlay", AudienceCommentMode::banner, AudienceInkStyle::plain, 0.7, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudienceCommentFeed& feed = makeFeed();
    feed.setMode(c.mode);
    const auto drawn = ink(feed, 10, 4, c.style, c.bandLevel);
    ASSERT_EQ(drawn.has_value(), c.bandShows.has_value());
    if (!drawn) continue;
    ASSERT_EQ(drawn->levels.size(), 40u);
    for (std::int64_t row = 0; row < 10; ++row) {
      const bool inBand = row >= 8;  // round(0.2 × 10) = 2 rows at the bottom
      EXPECT_EQ(level(*drawn, 4, row, 0), inBand ? *c.bandShows : 0) << row;
      EXPECT_EQ(tint(*drawn, 4, row, 3), inBand ? kBand : kCellTintNone) << row;
    }
  }
}

TEST_F(AudienceInkTest, BannerTextFillsItsBandAndMovesThroughEntryHoldAndExit) {
  // A mask of aspect 2 on the 2-row band is 4 columns wide; at progress 0.5 it holds at column 0.
  maskAspect_ = 2;
  AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::banner, {"hi"}, 0.5);
  ASSERT_EQ(feed.active().size(), 1u);
  const auto drawn = ink(feed, 10, 40);
  ASSERT_TRUE(drawn);
  // Text in the band keeps the colour of its comment in the low 24 bits but carries the band's
  // tag, so it can still be told apart from text in a lane.
  const CellTint text = (paletteTint(0) & 0x00FFFFFFu) | kBand;
  for (std::int64_t row = 7; row < 10; ++row) {
    for (std::int64_t column = 0; column < 6; ++column) {
      const bool inText = row >= 8 && column < 4;
      EXPECT_EQ(level(*drawn, 40, row, column), inText ? 1.0 : 0.0) << row << "," << column;
      EXPECT_EQ(tint(*drawn, 40, row, column), inText ? text : (row >= 8 ? kBand : kCellTintNone))
          << row << "," << column;
    }
  }

  struct Case {
    double progress;
    double left;  // banner offset in columns, on a grid of 40
  };
  // Entry slows down with the cube of what is left: halfway, at 0.0825, the offset is 40 × 0.5³ =
  // 5. The hold lasts from 0.165 to 0.765. Exit speeds up with the square: the banner is 4 / 40 =
  // 0.1 widths long and leaves within 0.1, so after 0.05 it has moved 4 × 0.5² = 1 column.
  const Case offsets[] = {
      {0, 40}, {0.0825, 5}, {0.165, 0}, {0.765, 0}, {0.765 + 0.05, -1}, {0.765 + 0.1, -4},
  };
  for (const Case& c : offsets) EXPECT_NEAR(bannerCommentOffset(40, c.progress, 4), c.left, 1e-9) << c.progress;
  // Twice as wide as the grid: scrolls for (2 − 2/3) × 1.8 = 2.4 until its right edge is at two
  // thirds of the width, then leaves within 0.16.
  EXPECT_NEAR(bannerCommentOffset(30, 0.765 + 1.2, 60), (20 - 60) / 2.0, 1e-9);
  // The scroll runs at an even speed: 20 − 60 = −40 at its end and −20 halfway. At −60 the right
  // edge has reached column 0 and nothing is left to see.
  EXPECT_NEAR(bannerCommentOffset(30, 0.765 + 2.4, 60), 20 - 60, 1e-9);
  EXPECT_NEAR(bannerCommentOffset(30, 0.765 + 2.4 + 0.16, 60), -60, 1e-9);
}

TEST_F(AudienceInkTest, LaneCommentsEnterAtTheRightEdgeAndCrossTheirLanes) {
  // 54 rows: lanes start at rows 2, 11, 33 and 43, each round(0.16 × 54) = 9 rows tall; a mask
  // of aspect 10 is then 90 columns wide.
  const std::set<std::int64_t> laneRows = [] {
    std::set<std::int64_t> rows;
    for (std::int64_t top : {2, 11, 33, 43}) {
      for (std::int64_t row = top; row < top + 9; ++row) rows.insert(row);
    }
    return rows;
  }();
  // At progress 0.5 the left edge is at 96 × (1 − 0.5) = 48. The text would reach column 138 and
  // is cut off at the grid's edge.
  AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::overlay, {"a", "b", "c", "d"}, 0.5);
  const auto drawn = ink(feed, 54, 96);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(litRows(*drawn, 54, 96, 48), laneRows);
  EXPECT_TRUE(litRows(*drawn, 54, 96, 47).empty()) << "the left edge is at mid-width";
  EXPECT_EQ(tint(*drawn, 96, 2, 60), paletteTint(0));
  // The comments took slots 0 to 3 in order of arrival, so the lowest lane carries the fourth
  // tint.
  EXPECT_EQ(tint(*drawn, 96, 43, 60), paletteTint(3));

  for (const auto& comment : feed.active()) comment->traveled = 0;
  // The left edge is then at column 96, one past the last, and no cell is touched, so there is no
  // result instead of an empty grid.
  EXPECT_FALSE(ink(feed, 54, 96)) << "at progress 0 a comment is still beyond the right edge";
}

TEST_F(AudienceInkTest, RiseCommentsClimbAndFade) {
  // 100 rows: rise rows are 12 tall; a mask of aspect 1 is 12 columns wide, centred in column 0
  // of six.
  maskAspect_ = 1;
  struct Case {
    double progress;
    std::optional<double> brightest;  // none: nothing drawn
    std::optional<std::int64_t> top;
  };
  // The top row is 100 × (1 − progress), so 0.03 gives 97. Brightness rises over the first 0.06,
  // which makes it 0.5 at 0.03. It falls from 0.87 until the row has left at 1 + 0.12 = 1.12;
  // halfway, at 0.995, it is 0.5 again.
  const Case cases[] = {
      {0, std::nullopt, std::nullopt},  // below the grid, and faded out
      {0.03, 0.5, 97},                  // fading in
      {0.06, 1, 94},
      {0.5, 1, 50},
      {0.87, 1, 13},
      {0.995, 0.5, std::nullopt},  // fading out at the top
      {1.12, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::rise, {"up"}, c.progress);
    const auto drawn = ink(feed, 100, 60);
    ASSERT_EQ(drawn.has_value(), c.brightest.has_value());
    if (!drawn) continue;
    EXPECT_NEAR(*std::max_element(drawn->levels.begin(), drawn->levels.end()), *c.brightest, 1e-9);
    const std::set<std::int64_t> rows = litRows(*drawn, 100, 60, 5);
    // At 0.995 the top falls on half a row, so no exact row is expected there.
    if (c.top) {
      EXPECT_EQ(*rows.begin(), *c.top);
    }
    // Fading changes the level only; the tint stays that of the palette.
    EXPECT_EQ(tint(*drawn, 60, *rows.begin(), 5), paletteTint(0));
    EXPECT_TRUE(litRows(*drawn, 100, 60, 11).empty());  // x = 5 − 6 = −1: columns 0...10
  }
}

TEST_F(AudienceInkTest, OverlappingCommentsKeepTheBrighterCell) {
  // Both texts get masks of the same size and the ticker has one lane, so at equal progress they
  // cover the same cells and differ only in coverage.
  render_ = [](const QString& text) -> AudienceCommentMasks {
    auto mask = solidMask(100, 10, text == QStringLiteral("bright") ? 200 : 100);
    return {mask, mask};
  };
  for (bool brightFirst : {true, false}) {
    SCOPED_TRACE(brightFirst);
    AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::ticker,
                                            brightFirst ? std::initializer_list<const char*>{"bright", "faint"}
                                                        : std::initializer_list<const char*>{"faint", "bright"},
                                            0.5);
    const auto drawn = ink(feed, 50, 100);
    ASSERT_TRUE(drawn);
    const std::int64_t row = 40;  // the ticker lane: rows 39...46
    EXPECT_NEAR(level(*drawn, 100, row, 60), 200 / 255.0, 1e-12);
    // The tint has to come from the same comment as the level. The brighter text has palette index
    // 0 or 1 depending on when it arrived, so neither the first nor the last one drawn may simply
    // win.
    EXPECT_EQ(tint(*drawn, 100, row, 60), paletteTint(brightFirst ? 0 : 1));
  }
}

TEST_F(AudienceInkTest, EmojiKeepTheirColoursAndFaintEmojiPixelsAreIgnored) {
  render_ = [](const QString&) -> AudienceCommentMasks {
    auto mask = solidMask(20, 10);
    // Laid out like the mask itself, with four bytes to a pixel; the loop below fills every one.
    mask->emojiPixels = QByteArray(mask->pixels.size(), '\0');
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 20; ++x) {
        char* pixel = mask->emojiPixels.data() + (y * 20 + x) * 4;
        if (x < 10) {  // premultiplied orange at half coverage
          pixel[0] = 0, pixel[1] = 32, pixel[2] = 64, pixel[3] = static_cast<char>(128);
        } else {  // fringe below the threshold
          pixel[0] = 5, pixel[1] = 5, pixel[2] = 5, pixel[3] = 10;
        }
      }
    }
    return {mask, mask};
  };
  AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::overlay, {"party"}, 0.5);
  const auto drawn = ink(feed, 50, 40);  // lane 0: rows 2...9; the mask 16 columns wide from 20
  ASSERT_TRUE(drawn);
  // The colour is divided by its coverage again: red 64 × 255 / 128 ≈ 128 and green 32 × 255 / 128
  // ≈ 64, which is 0x804000. The bytes are in the order blue, green, red, alpha.
  EXPECT_EQ(tint(*drawn, 40, 5, 21), kCellTintColorTag | 0x804000u);
  EXPECT_EQ(level(*drawn, 40, 5, 21), 1.0);
  // Sixteen columns show 20 mask pixels, so column 34 reads from the right half. Its coverage of
  // 10 is too faint to count as emoji, and the comment's own tint is used.
  EXPECT_EQ(tint(*drawn, 40, 5, 34), paletteTint(0));
}

TEST_F(AudienceInkTest, BoardsUseTheSignMaskAndOverlaysTheOverlayMask) {
  // The first mask of the pair is for overlays and the second for signs: 51 / 255 = 0.2 and 204 /
  // 255 = 0.8.
  render_ = [](const QString&) -> AudienceCommentMasks { return {solidMask(100, 10, 51), solidMask(100, 10, 204)}; };
  AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::overlay, {"hello"}, 0.5);
  for (bool sign : {true, false}) {
    const auto drawn = ink(feed, 50, 100, sign ? AudienceInkStyle::sign : AudienceInkStyle::plain, 0, sign);
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(level(*drawn, 100, 5, 60), sign ? 0.8 : 0.2, 1e-12);
  }
}

TEST_F(AudienceInkTest, CommentsNotYetRenderedOrPastThisSurfaceDrawNothing) {
  AudienceCommentFeed& feed = makeFeed();
  feed.receive(QStringLiteral("pending masks"));  // not settled: no masks yet
  // At 0.5 the comment would be in full view, so the missing masks are the only reason for drawing
  // nothing.
  feed.active()[0]->traveled = 0.5;
  EXPECT_FALSE(ink(feed, 50, 100));
  settle();
  EXPECT_TRUE(ink(feed, 50, 100));
  // On a grid of 50 × 100 cells (ratio 0.5) it is 0.8 widths long and gone at 1.8.
  feed.active()[0]->traveled = 1.8;
  EXPECT_FALSE(ink(feed, 50, 100));
}

TEST_F(AudienceInkTest, GridsWithoutCellsAndMasksShorterThanTheirRowsDrawNothing) {
  AudienceCommentFeed& feed = runningFeed(AudienceCommentMode::banner, {"x"}, 0.5);
  // The running banner would give at least a band, so each refusal comes from the surface: no
  // rows, no columns, a cell without width or height, or twice the permitted number of cells.
  for (const AudienceInkSurface& surface : {
           AudienceInkSurface{0, 10, QSizeF(1, 1), QSizeF(10, 10)},
           AudienceInkSurface{10, 0, QSizeF(1, 1), QSizeF(10, 10)},
           AudienceInkSurface{10, 10, QSizeF(0, 1), QSizeF(10, 10)},
           AudienceInkSurface{10, 10, QSizeF(1, 0), QSizeF(10, 10)},
           AudienceInkSurface{GridLayout::kMaxCellCount, 2, QSizeF(1, 1), QSizeF(10, 10)},
       }) {
    EXPECT_FALSE(renderAudienceCommentInk(feed, surface, AudienceInkStyle::sign, true, 0));
  }

  // Set before the feed is filled, since masks are rendered for comments as they arrive.
  render_ = [](const QString&) -> AudienceCommentMasks {
    auto mask = solidMask(100, 10);
    // The upper half of the pixels is still there, yet the whole mask is refused instead of drawn
    // in part; reading on would run past the end of the buffer.
    mask->pixels.truncate(mask->pixels.size() / 2);
    return {mask, mask};
  };
  AudienceCommentFeed& truncated = runningFeed(AudienceCommentMode::overlay, {"short"}, 0.5);
  EXPECT_FALSE(ink(truncated, 50, 100));
}

}  // namespace
}  // namespace lumivane
