#include "board_view/board_view.h"
#include "board_view_test_support.h"
#include "model/board/banner_scroll.h"
#include "platform/gpu/submission_gate.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lumivane {
namespace {

using testing::settle;
using testing::waitUntil;

BoardConfiguration boardField(const QString& message, PlaybackMode mode) {
  BoardConfiguration configuration;
  configuration.message = message;
  configuration.playbackMode = mode;
  configuration.liveShaderClock = true;
  configuration.ambientFrameInterval = 1.0 / 60;
  configuration.boardTint = {1, 0.8f, 0.4f};
  return configuration;
}

// A library thumbnail: camera-safe, so a still message needs no clock.
BoardConfiguration thumbnail(const QString& message) {
  BoardConfiguration configuration = boardField(message, PlaybackMode::still);
  configuration.isCameraSafe = true;
  configuration.ambientFrameInterval = 1.0 / 15;
  return configuration;
}

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override { gpu::SubmissionGate::shared().markLaunched(); }

  // A shown board view with a live board, its first frame drawn.
  std::unique_ptr<BoardView> shownView(const BoardConfiguration& configuration, QSize size = {300, 100}) {
    auto view = std::make_unique<BoardView>();
    view->resize(size);
    view->setConfiguration(configuration);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_TRUE(waitUntil([&] { return view->boardFrameCount() >= 1; })) << "no first frame";
    settle();
    return view;
  }

  // A shown 300 × 100 board view whose board reads the time from `now`, then given
  // `configuration`; null when it has no live board.
  std::unique_ptr<BoardView> viewOnClock(const BoardConfiguration& configuration, const double& now) {
    auto view = std::make_unique<BoardView>();
    view->resize(300, 100);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    if (!waitUntil([&] { return view->liveBoard() != nullptr; })) return nullptr;
    view->liveBoard()->setMediaClock([&now] { return now; });
    view->setConfiguration(configuration);
    return view;
  }
};

TEST_F(BoardViewTest, AStillMessageDrawsOncePerChangeAndThenStaysPaused) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("Click Me!"));
  auto view = shownView(configuration);
  ASSERT_NE(view->liveBoard(), nullptr);
  const auto frames = view->boardFrameCount();
  EXPECT_TRUE(view->isPaused());

  for (int i = 0; i < 3; ++i) {
    view->setConfiguration(configuration);
    settle();
  }
  EXPECT_EQ(view->boardFrameCount(), frames);
  EXPECT_TRUE(view->isPaused());

  configuration.boardTint = {0, 1, 0};
  view->setConfiguration(configuration);
  ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() == frames + 1; }));
  settle();
  EXPECT_EQ(view->boardFrameCount(), frames + 1);
  EXPECT_TRUE(view->isPaused());
}

TEST_F(BoardViewTest, SeveralChangesInOneTurnGiveOneDraw) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("A"));
  auto view = shownView(configuration);
  const auto frames = view->boardFrameCount();

  configuration.message = QStringLiteral("AB");
  view->setConfiguration(configuration);
  configuration.boardTint = {0, 0, 1};
  view->setConfiguration(configuration);
  configuration.materialStyle = MaterialStyle::circle;
  view->setConfiguration(configuration);
  ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() > frames; }));
  settle();
  EXPECT_EQ(view->boardFrameCount(), frames + 1);
}

TEST_F(BoardViewTest, ColourChangesKeepTheTextAndMessageChangesSetItAgain) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("Hello"));
  auto view = shownView(configuration);
  const auto rebuilds = view->liveBoard()->textRebuildCount();

  configuration.boardTint = {1, 0, 0};
  view->setConfiguration(configuration);
  configuration.isRainbow = true;
  view->setConfiguration(configuration);
  EXPECT_EQ(view->liveBoard()->textRebuildCount(), rebuilds);

  configuration.message = QStringLiteral("Bye");
  view->setConfiguration(configuration);
  EXPECT_EQ(view->liveBoard()->textRebuildCount(), rebuilds + 1);
}

TEST_F(BoardViewTest, ScrollingRunsAtTheRequestedRateAndMovesTheTextByTheRule) {
  for (const auto& [interval, rate] : {std::pair{1.0 / 60, 60}, std::pair{1.0 / 15, 15}}) {
    SCOPED_TRACE(rate);
    BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
    configuration.ambientFrameInterval = interval;
    double now = 100;
    auto view = viewOnClock(configuration, now);
    ASSERT_TRUE(view);

    EXPECT_FALSE(view->isPaused());
    EXPECT_EQ(view->preferredFramesPerSecond(), rate);
    const auto& renderer = view->liveBoard()->renderer();
    const auto textX = [&] { return renderer.lastUniforms()->textRect[0]; };
    EXPECT_FLOAT_EQ(textX(), 300);

    // The view keeps drawing by itself; every frame at one clock reading moves nothing more.
    const auto distance = [&] { return view->liveBoard()->clock().scrollDistancePoints; };
    const auto frames = view->boardFrameCount();
    now += 0.05;
    ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() >= frames + 3; }));
    EXPECT_NEAR(distance(), 0.05 * 96, 1e-3);

    // A long stall moves the text a tenth of a second's worth.
    now += 5;
    const auto later = view->boardFrameCount();
    ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() >= later + 2; }));
    EXPECT_NEAR(distance(), 0.05 * 96 + 9.6, 1e-3);
    // Drawn where the scroll has taken it, on the nearest cell's edge.
    const QPointF expected = placedOnWholeCells(
        bannerScrollOrigin(false, false, QSizeF(300, 100), renderer.textSize(), distance()), renderer.grid().cellSize);
    EXPECT_NEAR(textX(), expected.x(), 1e-3);
  }
}

// Between two cells a scrolling board's picture stands still: the window keeps the one it shows
// and nothing is swapped in until the text reaches another cell. A board on which anything else
// moves is shown anew every frame, and a read-back still finds the board.
TEST_F(BoardViewTest, TheWindowKeepsItsPictureUntilScrollingTextReachesAnotherCell) {
  for (const bool rainbow : {false, true}) {
    SCOPED_TRACE(rainbow ? "rainbow" : "plain");
    BoardConfiguration configuration = boardField(QStringLiteral("Hello"), PlaybackMode::scrolling);
    configuration.isRainbow = rainbow;
    double now = 100;
    auto view = viewOnClock(configuration, now);
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() >= 2; }));

    // The clock stands still: the view keeps running its frames.
    const auto frames = view->boardFrameCount();
    const auto presented = view->presentedFrameCount();
    ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() >= frames + 5; }));
    if (rainbow) {
      EXPECT_GE(view->presentedFrameCount(), presented + 5);
      continue;
    }
    EXPECT_EQ(view->presentedFrameCount(), presented);

    // The text moves on to other cells and is shown there: well into the board, a few frames
    // of a tenth of a second each (a frame moves it no further).
    for (int step = 1; step <= 6; ++step) {
      now += 0.1;
      ASSERT_TRUE(waitUntil([&] { return view->liveBoard()->clock().scrollDistancePoints > step * 9.6 - 0.1; }));
    }
    EXPECT_GT(view->presentedFrameCount(), presented);
    settle();
    const auto moved = view->presentedFrameCount();
    const QImage shown = view->grabFramebuffer();
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) lit += qGray(shown.pixel(x, y)) > 100 ? 1 : 0;
    }
    EXPECT_GT(lit, 0) << "a read-back between cells finds no board";
    const auto later = view->boardFrameCount();
    ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() >= later + 3; }));
    EXPECT_EQ(view->presentedFrameCount(), moved);
  }
}

TEST_F(BoardViewTest, ABoardScrolledOutOfItsScrollAreaPauses) {
  QScrollArea area;
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  auto* view = new BoardView;
  view->setFixedSize(300, 100);
  layout->addWidget(view);
  layout->addSpacing(2000);
  area.setWidget(content);
  area.resize(340, 200);
  view->setConfiguration(boardField(QStringLiteral("Hello"), PlaybackMode::scrolling));
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() >= 1; }));
  EXPECT_FALSE(view->isPaused());

  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
  ASSERT_TRUE(waitUntil([&] { return view->isSuspendedForVisibility(); }));
  EXPECT_TRUE(view->isPaused());
  EXPECT_FALSE(view->drawsOnRequest());
  settle();
  const auto frames = view->boardFrameCount();
  QTest::qWait(100);
  EXPECT_EQ(view->boardFrameCount(), frames);  // no timer fires for a board out of sight

  area.verticalScrollBar()->setValue(0);
  ASSERT_TRUE(waitUntil([&] { return !view->isSuspendedForVisibility(); }));
  ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() > frames; }));
  EXPECT_FALSE(view->isPaused());  // re-applied: it scrolls, so it runs again
}

TEST_F(BoardViewTest, TheDrawableFollowsTheRenderingScale) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("Hi"));
  configuration.renderingScale = 0.5;
  auto view = shownView(configuration, {300, 200});
  const double ratio = view->devicePixelRatioF();
  EXPECT_EQ(view->drawableSize(), QSize(qRound(150 * ratio), qRound(100 * ratio)));

  configuration.renderingScale = 1;
  view->setConfiguration(configuration);
  EXPECT_EQ(view->drawableSize(), QSize(qRound(300 * ratio), qRound(200 * ratio)));
}

TEST(BoardDrawableTest, SizeIsBoundsTimesDevicePixelRatioTimesRenderingScale) {
  struct Case {
    QSizeF bounds;
    double devicePixelRatio, scale;
    std::optional<QSize> drawable;
  };
  const Case cases[] = {
      {{300, 200}, 2, 0.5, QSize(300, 200)},  {{300, 200}, 1, 1, QSize(300, 200)},
      {{100.5, 10.25}, 1, 1, QSize(101, 10)},  // halves round away from zero
      {{0.1, 0.1}, 1, 1, QSize(1, 1)},         // never below one pixel
      {{300, 200}, 1, 0, std::nullopt},       {{0, 200}, 1, 1, std::nullopt},
      {{300, 200}, 0, 1, std::nullopt},       {{300, 200}, 1, std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardWidget::drawableSizeFor(c.bounds, c.devicePixelRatio, c.scale), c.drawable)
        << c.bounds.width() << " × " << c.bounds.height() << " at " << c.devicePixelRatio << " × " << c.scale;
  }
}

TEST_F(BoardViewTest, TheBoardIsShownInTheWidget) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("HHHH"));
  configuration.ledPitch = 4;
  configuration.boardTint = {1, 1, 1};
  auto view = shownView(configuration);
  const QImage image = view->grabFramebuffer();
  ASSERT_FALSE(image.isNull());
  int lit = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) lit += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
  }
  EXPECT_GT(lit, 100) << "the message lights no cells";
}

// Drawn straight into the window (a rendering scale of 1) or through a drawable of its own, the
// board shows; and a repaint without a new board frame (an exposure, a read-back) shows the same
// picture again, not what the last buffer swap left behind.
TEST_F(BoardViewTest, ARepaintWithoutANewFrameShowsTheSameBoard) {
  for (const double scale : {1.0, 0.5}) {
    SCOPED_TRACE(scale);
    BoardConfiguration configuration = thumbnail(QStringLiteral("HHHH"));
    configuration.ledPitch = 4;
    configuration.boardTint = {1, 1, 1};
    configuration.renderingScale = scale;
    auto view = shownView(configuration);
    ASSERT_TRUE(view->isPaused());
    const auto frames = view->boardFrameCount();
    const QImage first = view->grabFramebuffer();
    const QImage second = view->grabFramebuffer();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(view->boardFrameCount(), frames) << "a read-back drew a new board frame";
    int lit = 0;
    for (int y = 0; y < first.height(); ++y) {
      for (int x = 0; x < first.width(); ++x) lit += qGray(first.pixel(x, y)) > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 100) << "the message lights no cells";
    EXPECT_TRUE(first == second);
  }
}

// What the view shows is the board as drawn offscreen at the view's size in device pixels, the
// same way up: "T" is lit along its top, so a picture upside down lights other pixels.
TEST_F(BoardViewTest, TheViewShowsTheBoardUprightAtItsSizeInDevicePixels) {
  BoardConfiguration configuration = thumbnail(QStringLiteral("TTT"));
  configuration.ledPitch = 4;
  configuration.boardTint = {1, 1, 1};
  auto view = shownView(configuration, {240, 120});
  const QImage shown = view->grabFramebuffer();
  const double ratio = view->devicePixelRatioF();
  ASSERT_EQ(shown.size(), QSize(qRound(240 * ratio), qRound(120 * ratio)));

  view->makeCurrent();
  const auto offscreen = view->liveBoard()->renderer().renderSnapshotPixelBuffer(shown.width(), shown.height());
  view->doneCurrent();
  ASSERT_TRUE(offscreen);
  const auto litOffscreen = [&](int x, int y) {
    const std::uint8_t* pixel = &offscreen->bgraBytes[(static_cast<std::size_t>(y) * shown.width() + x) * 4];
    return (pixel[0] + pixel[1] + pixel[2]) / 3 > 128;
  };
  const auto litShown = [&](int x, int y) { return qGray(shown.pixel(x, y)) > 128; };
  int lit = 0, sameWayUp = 0, upsideDown = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (!litOffscreen(x, y)) continue;
      ++lit;
      sameWayUp += litShown(x, y) ? 1 : 0;
      upsideDown += litShown(x, shown.height() - 1 - y) ? 1 : 0;
    }
  }
  ASSERT_GT(lit, 100) << "the message lights no cells";
  EXPECT_GT(sameWayUp, lit * 9 / 10);
  EXPECT_LT(upsideDown, sameWayUp * 3 / 4);
}

TEST_F(BoardViewTest, ABoardMovedToAnotherWindowKeepsDrawingTheSameConfiguration) {
  QWidget otherWindow;
  auto* layout = new QVBoxLayout(&otherWindow);
  otherWindow.resize(320, 120);
  otherWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&otherWindow));

  BoardView* view = shownView(thumbnail(QStringLiteral("Move me"))).release();
  const auto frames = view->boardFrameCount();
  layout->addWidget(view);  // another window: the view's own window moves along with it
  view->show();
  ASSERT_TRUE(waitUntil([&] { return view->boardFrameCount() > frames; }));
  ASSERT_NE(view->liveBoard(), nullptr);
  EXPECT_EQ(view->liveBoard()->hostedConfiguration()->message, QStringLiteral("Move me"));
}

// Each test runs in a process of its own, so each asks the window system afresh.
TEST_F(BoardViewTest, AProbeOnItsOwnThreadAnswersForTheProcessAndBoardsThenDraw) {
  {
    BoardWidget::SupportProbe probe;
    EXPECT_TRUE(BoardWidget::isSupported());
  }
  EXPECT_TRUE(BoardWidget::isSupported());
  auto view = shownView(thumbnail(QStringLiteral("After the probe")));
  EXPECT_NE(view->liveBoard(), nullptr);
}

TEST_F(BoardViewTest, AProbeThatWentUnaskedLeavesTheQuestionToBeAskedHere) {
  { BoardWidget::SupportProbe probe; }
  EXPECT_TRUE(BoardWidget::isSupported());
  auto view = shownView(thumbnail(QStringLiteral("Asked here")));
  EXPECT_NE(view->liveBoard(), nullptr);
}

}  // namespace
}  // namespace lumivane
