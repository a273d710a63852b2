#include "board_view/sign_field.h"
#include "board_view_test_support.h"

#include "audience/audience_comment_feed.h"
#include "board_view/board_view.h"
#include "board_view/board_view_window.h"
#include "board_view/frame_stage.h"
#include "board_view/pointer_catcher.h"
#include "content/qr_board.h"
#include "content/sign_content.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/live_state.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "render/ball_field.h"
#include "support/native_stacking.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

using testing::settle;
using testing::waitUntil;

class SignFieldTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gpu::SubmissionGate::shared().markLaunched();
  }

  InstalledFonts::Options fontOptions() const {
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    return options;
  }

  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  SignLook look{defaults};
  InstalledFonts fonts{fontOptions()};
  Transport transport;
  PointerPlane plane;
  AudienceCommentFeed feed{nullptr};
  BallField balls{defaults, std::make_unique<SeededBallRandomSource>(7)};
  QRBoard qr{defaults};
};

// The field shows the message, the balls and a QR code drawn with LEDs in the bottom-left
// corner: every cell the configuration lights fully shows lit, and the code's dark modules
// stay dark.
TEST_F(SignFieldTest, TheBoardShowsTheMessageTheBallsAndTheCode) {
  model.submit(QStringLiteral("H"));
  model.setPlaybackMode(PlaybackMode::still);
  model.setTextScale(1);
  look.setMaterialStyle(MaterialStyle::classic);
  qr.setContent(QStringLiteral("HI"));
  qr.setAsLED(true);
  qr.setPlacement(QRPlacement::corner);
  qr.setIsShowing(true);
  balls.setEnabled(true);
  // Holds everything still, so the picture stays the one the last configuration describes.
  transport.setPaused(true);

  SignField field({model, look, fonts, transport, plane, feed, balls, qr});
  field.resize(600, 450);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  // Balls start on the board as it stands.
  const QSizeF content = field.stage().frameLayout().contentRect.size();
  balls.step(BallField::Board{content, content.width() / 60, nullptr, {}}, 0.001);
  ASSERT_FALSE(balls.balls().empty());
  field.tick();
  BoardView& board = field.boardView();
  ASSERT_TRUE(waitUntil([&] { return board.boardFrameCount() >= 1; })) << "no first frame";
  settle();

  ASSERT_TRUE(board.configuration());
  const BoardConfiguration& configuration = *board.configuration();
  EXPECT_EQ(configuration.message, QStringLiteral("H"));
  ASSERT_TRUE(configuration.directLayout && configuration.directSecondaryLevels);
  const GridLayout grid = *configuration.directLayout;
  const std::vector<double>& secondary = *configuration.directSecondaryLevels;

  const QImage image = board.grabFramebuffer();
  ASSERT_FALSE(image.isNull());
  const double ratio = image.width() / double(board.width());
  const auto litAt = [&](std::int64_t row, std::int64_t column) {
    const QPoint centre(int((column + 0.5) * grid.cellSize.width() * ratio),
                        int((row + 0.5) * grid.cellSize.height() * ratio));
    const QColor colour = image.pixelColor(centre);
    return std::max({colour.red(), colour.green(), colour.blue()}) > 100;
  };

  const auto square = QRMatrix::ledRect(qr.matrix()->size, grid, QRPlacement::corner);
  ASSERT_TRUE(square);
  int fullCells = 0, fullLit = 0, ballCells = 0;
  for (std::int64_t row = 0; row < grid.rows; ++row) {
    for (std::int64_t column = 0; column < grid.columns; ++column) {
      if (secondary[static_cast<std::size_t>(row * grid.columns + column)] < 0.95) continue;
      ++fullCells;
      fullLit += litAt(row, column) ? 1 : 0;
      const bool inCode = column >= square->x && column < square->x + square->side && row >= square->y &&
                          row < square->y + square->side;
      ballCells += inCode ? 0 : 1;
    }
  }
  EXPECT_GT(ballCells, 0) << "no ball lies outside the code";
  EXPECT_GT(fullCells, 100);
  EXPECT_GE(fullLit, fullCells * 95 / 100) << "lit cells of the layers show dark";

  // The code's bottom-left finder: its dark edge stays off, the light ring inside it is lit.
  const std::int64_t finderTop = square->y + QRMatrix::kQuietZone + qr.matrix()->size - 7;
  const std::int64_t finderLeft = square->x + QRMatrix::kQuietZone;
  EXPECT_FALSE(litAt(finderTop, finderLeft)) << "the finder's dark edge";
  EXPECT_TRUE(litAt(finderTop + 1, finderLeft + 1)) << "the finder's light ring";

  // The message lights cells of its own outside the layers.
  int textLit = 0;
  for (std::int64_t row = 0; row < grid.rows; ++row) {
    for (std::int64_t column = square->x + square->side; column < grid.columns; ++column) {
      if (secondary[static_cast<std::size_t>(row * grid.columns + column)] > 0) continue;
      textLit += litAt(row, column) ? 1 : 0;
    }
  }
  EXPECT_GT(textLit, 5) << "the message lights no cells";
}

// Inside a chrome frame whose content rectangle falls between whole points, the LED frame is
// laid on the grid of the board the field shows (the rectangle rounded outward), so its levels
// fit that grid and its border cells light on screen.
TEST_F(SignFieldTest, TheLEDFrameShowsInsideAFrameOfFractionalSize) {
  for (const char* ledFrame : {"ledOutline", "ledChase"}) {
    SCOPED_TRACE(ledFrame);
    defaults.set(LiveState::kDefaultsKey,
                 QByteArray(R"({"banner":{"message":"","frameId":"kioskStatusDots","ledFrameId":")") + ledFrame +
                     R"(","playbackMode":"still"}})");
    SignModel framed{defaults};
    ASSERT_EQ(framed.ledFrameId(), QString::fromLatin1(ledFrame));
    // Holds the chase still, so the picture stays the one the configuration describes.
    transport.setPaused(true);
    SignField field({framed, look, fonts, transport, plane, feed, balls, qr});
    field.resize(1260, 760);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const QRectF content = field.stage().frameLayout().contentRect;
    ASSERT_NE(content.width(), std::round(content.width())) << "the case needs a fractional content rectangle";
    field.tick();
    BoardView& board = field.boardView();
    ASSERT_TRUE(waitUntil([&] { return board.boardFrameCount() >= 1; })) << "no first frame";
    settle();

    ASSERT_TRUE(board.configuration());
    const GridLayout grid = GridLayout::forField(QSizeF(board.size()), framed.ledPitch());
    ASSERT_EQ(static_cast<std::int64_t>(board.configuration()->ledFrameLevels.size()), grid.cellCount());

    const QImage image = board.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    const double ratio = image.width() / double(board.width());
    const std::vector<double>& levels = board.configuration()->ledFrameLevels;
    int frameCells = 0, litFrameCells = 0;
    for (std::int64_t row = 0; row < grid.rows; ++row) {
      for (std::int64_t column = 0; column < grid.columns; ++column) {
        if (levels[static_cast<std::size_t>(row * grid.columns + column)] < 0.5) continue;
        ++frameCells;
        const QPoint centre(int((column + 0.5) * grid.cellSize.width() * ratio),
                            int((row + 0.5) * grid.cellSize.height() * ratio));
        const QColor colour = image.pixelColor(centre);
        litFrameCells += std::max({colour.red(), colour.green(), colour.blue()}) > 100 ? 1 : 0;
      }
    }
    EXPECT_GE(frameCells, 4);
    EXPECT_EQ(litFrameCells, frameCells) << "the LED frame does not show";
  }
}

// A left click on the board begins an edit at the point seen there: top-down, and mirrored
// back on a mirrored board, whose mirroring the field follows as the model changes.
TEST_F(SignFieldTest, PointerCatcherHandsALeftClickToTheEditAtTheSeenPoint) {
  model.setMirrored(true);
  SignField field({model, look, fonts, transport, plane, feed, balls, qr});
  std::vector<QPointF> clicks;
  field.setEditClick([&](QPointF point) { clicks.push_back(point); });
  field.resize(600, 450);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  BoardView& board = field.boardView();
  ASSERT_GT(board.width(), 100);
  EXPECT_EQ(field.pointerCatcher().fieldSize(), QSizeF(board.size()));
  EXPECT_EQ(board.accessibleName(), QStringLiteral("Edit Message…"));

  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_EQ(clicks, std::vector<QPointF>{QPointF(board.width() - 30, 20)});
  EXPECT_FALSE(plane.pointerIsDown());

  model.setMirrored(false);
  clicks.clear();
  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_EQ(clicks, std::vector<QPointF>{QPointF(30, 20)});

  // A click as the window system delivers it reaches the board through its window's container.
  clicks.clear();
  QTest::mouseClick(field.windowHandle(), Qt::LeftButton, {}, board.mapTo(&field, QPoint(30, 20)));
  EXPECT_EQ(clicks, std::vector<QPointF>{QPointF(30, 20)});

  // The editor's layer takes the board's presses while it is there.
  field.setInteractionLayer(new QWidget);
  clicks.clear();
  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(30, 20));
  QTest::mousePress(&board, Qt::RightButton, {}, QPoint(30, 20));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(plane.pointerIsDown());
  QTest::mouseRelease(&board, Qt::RightButton, {}, QPoint(30, 20));

  field.setInteractionLayer(nullptr);
  QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_EQ(clicks.size(), 1u);
}

// Where the message cannot be edited in place a left click does nothing, while a right press
// still erases on the plane from the cell under the pointer.
TEST_F(SignFieldTest, PointerCatcherWithoutAnEditClickLeavesTheLeftButtonAlone) {
  model.setMirrored(true);
  SignField field({model, look, fonts, transport, plane, feed, balls, qr});
  field.resize(600, 450);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  BoardView& board = field.boardView();
  EXPECT_EQ(board.accessibleName(), SignContent::message().title());

  QTest::mousePress(&board, Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_FALSE(plane.pointerIsDown());
  QTest::mouseRelease(&board, Qt::LeftButton, {}, QPoint(30, 20));

  QTest::mousePress(&board, Qt::RightButton, {}, QPoint(30, 20));
  EXPECT_TRUE(plane.pointerIsDown());
  ASSERT_TRUE(plane.pointerCell());
  const std::optional<QPointF> expected = pointerCatcherCell(QPointF(30, 20), QSizeF(board.size()), true);
  ASSERT_TRUE(expected);
  EXPECT_EQ(*plane.pointerCell(), *expected);
  EXPECT_GT(plane.pointerCell()->x(), 90);
  QTest::mouseRelease(&board, Qt::RightButton, {}, QPoint(30, 20));
  EXPECT_FALSE(plane.pointerIsDown());
}

// The corner card sits in the bottom-left corner, past what a host's panel covers there.
TEST(QRCornerCardRectTest, StandsInTheBottomLeftCornerPastTheCover) {
  const double side = 0.3 * 450;
  EXPECT_EQ(qrCornerCardRect(QSizeF(600, 450)), QRectF(12, 450 - 12 - side, side, side));
  EXPECT_EQ(qrCornerCardRect(QSizeF(600, 450), 268), QRectF(280, 450 - 12 - side, side, side));
}

// The QR image in the corner is a window of its own over the board's native window, whether it
// was shown before the field's window showed the board or after, and it stays there when the
// field's host restacks.
TEST_F(SignFieldTest, TheCornerQRCardStacksOverTheBoardsWindow) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
  qr.setContent(QStringLiteral("https://example.org/menu"));
  qr.setAsLED(false);
  qr.setPlacement(QRPlacement::corner);
  transport.setPaused(true);
  for (const bool shownFirst : {true, false}) {
    qr.setIsShowing(shownFirst);
    SignField field({model, look, fonts, transport, plane, feed, balls, qr});
    field.resize(600, 450);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    qr.setIsShowing(true);
    field.tick();
    settle();

    const QWidget& card = field.cornerQRCard();
    ASSERT_TRUE(card.isVisible()) << shownFirst;
    EXPECT_EQ(card.geometry(), qrCornerCardRect(QSizeF(field.size())).toAlignedRect()) << shownFirst;
    WId boardWindow = 0;
    for (QWindow* window : field.windowHandle()->findChildren<QWindow*>()) {
      if (dynamic_cast<BoardViewWindow*>(window) != nullptr) boardWindow = window->winId();
    }
    ASSERT_NE(boardWindow, WId(0));
    EXPECT_TRUE(testing::stacksAbove(field.winId(), card.winId(), boardWindow)) << "shown first: " << shownFirst;

    // A host raising the field's board puts its overlays back over it.
    field.boardView().parentWidget()->raise();
    field.raiseOverlays();
    EXPECT_TRUE(testing::stacksAbove(field.winId(), card.winId(), boardWindow)) << "shown first: " << shownFirst;
  }
}

}  // namespace
}  // namespace lumivane
