/*
 * Checks how ballBoard turns its inputs into the board the balls move on: field size, cell pitch,
 * text mask and text origin. Each test fills the inputs through one helper, changes the settings
 * it is about and passes the fixture's BallField, whose maskCache carries a rasterised mask from
 * call to call. The tests look at both the returned board and that cache, and compare mask
 * pointers to tell a reused mask from a new one.
 */
#include "render/ball_board.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

BallBoardInputs inputs(const QString& text, QSizeF field) {
  BallBoardInputs in;
  in.presentation.main = text;
  in.fieldSize = field;
  in.ledPitch = 10;
  in.fontSelection = FontSelection::systemHeavy();
  return in;
}

class BallBoardTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    balls_ = std::make_unique<BallField>(*defaults_, std::make_unique<SeededBallRandomSource>(1));
  }

  // Declared before balls_ so that it is destroyed after it: the field stores its switch through
  // this object.
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<BallField> balls_;
};

TEST_F(BallBoardTest, EmptyMessageHasNoMaskAndCachesThat) {
  const BallField::Board board = ballBoard(inputs({}, {305, 100}), *balls_);
  EXPECT_EQ(board.fieldSize, QSizeF(305, 100));
  EXPECT_DOUBLE_EQ(board.cellPitch, 305.0 / 31);  // 30.5 columns round to 31
  EXPECT_FALSE(board.mask);
  EXPECT_EQ(board.textOrigin, QPointF(0, 0));
  // An empty message fills the cache too. The entry exists but holds no mask, which differs from
  // having no entry at all.
  ASSERT_TRUE(balls_->maskCache);
  EXPECT_FALSE(balls_->maskCache->mask);
  EXPECT_TRUE(balls_->maskCache->key.text.isEmpty());
}

TEST_F(BallBoardTest, ScrollingTextWrapsFromTheFieldEdgeOverTextAndOneAndAHalfFields) {
  BallBoardInputs in = inputs(QStringLiteral("Hello"), {400, 100});
  const BallField::Board start = ballBoard(in, *balls_);
  ASSERT_TRUE(start.mask);
  const double mw = start.mask->size.width(), mh = start.mask->size.height();
  // One scroll cycle is field, text and half a field of gap. The origin is 400 minus the remainder
  // of traveled by this span: span - 1 gives 401 - span, and span starts over at 400. A negative
  // distance keeps its sign, so -30 gives 430.
  const double span = 400 + mw + 200;
  struct Case {
    double traveled, x;
  };
  const Case cases[] = {{0, 400}, {150, 250}, {span - 1, 401 - span}, {span, 400}, {span + 30, 370}, {-30, 430}};
  for (const auto& c : cases) {
    in.traveled = c.traveled;
    const BallField::Board board = ballBoard(in, *balls_);
    EXPECT_DOUBLE_EQ(board.textOrigin.x(), c.x) << c.traveled;
    EXPECT_DOUBLE_EQ(board.textOrigin.y(), (100 - mh) / 2) << c.traveled;
    EXPECT_EQ(board.mask, start.mask) << "the scroll position does not rasterise again";
  }

  in.scrollAxis = ScrollAxis::vertical;
  in.traveled = 20;
  const BallField::Board vertical = ballBoard(in, *balls_);
  ASSERT_TRUE(vertical.mask);
  EXPECT_DOUBLE_EQ(vertical.textOrigin.x(), (400 - vertical.mask->size.width()) / 2.0);
  EXPECT_DOUBLE_EQ(vertical.textOrigin.y(), 80);
  EXPECT_TRUE(vertical.mask->verticalRows) << "vertical scrolling uses the vertical rasteriser";
}

TEST_F(BallBoardTest, LiveDigitsStandStillCentredWithEqualWidthDigits) {
  BallBoardInputs in = inputs(QStringLiteral("12:34"), {400, 100});
  in.presentation.mainIsLiveDigits = true;
  // Scrolling would put x at 400 - 123 = 277; live digits are centred on both axes instead.
  in.traveled = 123;
  const BallField::Board board = ballBoard(in, *balls_);
  ASSERT_TRUE(board.mask);
  EXPECT_EQ(board.textOrigin, QPointF((400 - board.mask->size.width()) / 2.0, (100 - board.mask->size.height()) / 2.0));
  ASSERT_TRUE(balls_->maskCache);
  EXPECT_TRUE(balls_->maskCache->key.still);
  EXPECT_TRUE(balls_->maskCache->key.usesMonospacedDigits);
}

TEST_F(BallBoardTest, StillPortraitTextGoesVerticalOnlyWhereTheFrameAllowsIt) {
  struct Case {
    const char* what;
    QSizeF field;
    bool allowsTate;
    bool vertical;
  };
  const Case cases[] = {
      {"portrait, allowed", {100, 400}, true, true},
      {"square counts as portrait", {200, 200}, true, true},
      {"landscape, allowed", {400, 100}, true, false},
      {"portrait, not allowed", {100, 400}, false, false},
  };
  for (const auto& c : cases) {
    BallBoardInputs in = inputs(QStringLiteral("縦書き"), c.field);
    in.playbackMode = PlaybackMode::still;
    in.allowsPortraitTate = c.allowsTate;
    const BallField::Board board = ballBoard(in, *balls_);
    ASSERT_TRUE(board.mask) << c.what;
    EXPECT_EQ(board.mask->verticalRows.has_value(), c.vertical) << c.what;
  }
}

TEST_F(BallBoardTest, CacheKeepsTheMaskUntilSomethingThatShapesItChanges) {
  const BallBoardInputs base = inputs(QStringLiteral("Sale"), {400, 100});
  const auto first = ballBoard(base, *balls_).mask;
  ASSERT_TRUE(first);
  EXPECT_EQ(ballBoard(base, *balls_).mask, first);

  struct Case {
    const char* what;
    void (*change)(BallBoardInputs&);
    bool rasterisesAgain;
  };
  // The permission row rasterises again although a 400 by 100 field is laid out horizontally
  // either way, so the setting itself counts for the cache, not just its effect.
  const Case cases[] = {
      {"scroll position", [](BallBoardInputs& in) { in.traveled = 50; }, false},
      {"LED pitch", [](BallBoardInputs& in) { in.ledPitch = 12; }, false},
      {"text", [](BallBoardInputs& in) { in.presentation.main = QStringLiteral("Sold"); }, true},
      {"text scale", [](BallBoardInputs& in) { in.textScale = 1.5; }, true},
      {"mode", [](BallBoardInputs& in) { in.playbackMode = PlaybackMode::still; }, true},
      {"axis", [](BallBoardInputs& in) { in.scrollAxis = ScrollAxis::vertical; }, true},
      {"portrait permission", [](BallBoardInputs& in) { in.allowsPortraitTate = true; }, true},
      {"field width",
       [](BallBoardInputs& in) {
         in.fieldSize = {401, 100};
       },
       true},
      {"font revision", [](BallBoardInputs& in) { in.fontSelection.resolvedRevision = 3; }, true},
  };
  for (const auto& c : cases) {
    ballBoard(base, *balls_);  // the base mask in the cache
    // Holding this pointer keeps the base mask alive after the cache replaces it, so a new mask
    // cannot get the same address and pass for the old one.
    const auto cached = balls_->maskCache->mask;
    BallBoardInputs changed = base;
    c.change(changed);
    const auto mask = ballBoard(changed, *balls_).mask;
    EXPECT_EQ(mask != cached, c.rasterisesAgain) << c.what;
  }
}

TEST_F(BallBoardTest, EditorMaskStandsCentredAndLeavesTheCacheAlone) {
  ballBoard(inputs(QStringLiteral("Sale"), {400, 100}), *balls_);
  const auto cached = balls_->maskCache;
  ASSERT_TRUE(cached);

  TextMask edit;
  edit.size = QSize(100, 40);
  // Four bytes for each of 100 pixels. The origin follows from the size alone: (400 - 100) / 2 =
  // 150 and (100 - 40) / 2 = 30.
  edit.bytesPerRow = 400;
  edit.pixels = QByteArray(400 * 40, '\0');
  BallBoardInputs in = inputs(QStringLiteral("Something else"), {400, 100});
  in.isEditing = true;
  in.editMask = std::make_shared<const TextMask>(edit);
  in.traveled = 77;
  const BallField::Board board = ballBoard(in, *balls_);
  EXPECT_EQ(board.mask, in.editMask);
  EXPECT_EQ(board.textOrigin, QPointF(150, 30));
  EXPECT_EQ(balls_->maskCache->mask, cached->mask);
  EXPECT_EQ(balls_->maskCache->key, cached->key);

  // While editing, a null editor mask gives a board without text, with no fallback to the message
  // or to the cached mask.
  in.editMask = nullptr;  // the editor has no mask yet
  EXPECT_FALSE(ballBoard(in, *balls_).mask);
}

TEST_F(BallBoardTest, FieldWithoutAGridHasNoPitch) {
  // A pitch of zero or below, or a negative field width, gives cell pitch 0, for which
  // BallField::step spawns nothing.
  for (const auto& [field, pitch] :
       {std::pair{QSizeF(400, 100), 0.0}, {QSizeF(400, 100), -1.0}, {QSizeF(-5, 10), 10.0}}) {
    BallBoardInputs in = inputs({}, field);
    in.ledPitch = pitch;
    EXPECT_EQ(ballBoard(in, *balls_).cellPitch, 0) << pitch;
  }
}

}  // namespace
}  // namespace lumivane
