/*
 * Drives board previews and sign thumbnails against a fake drawing function, so no real rendering
 * takes place. A configuration set on a preview goes to the renderer, which calls the fake. The
 * finished picture returns through the event loop, so the tests wait for it with processUntil
 * before they look at pixels, signals or cache size. The fixture owns the drawing, the renderer
 * and one shown preview, and the tile tests build their own widgets on the same renderer.
 */
#include "ui/thumbnails/board_preview.h"

#include "ui/thumbnails/sign_thumbnail.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"
#include "ui/thumbnails/thumbnail_test_support.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

using testing::FakeDrawing;
using testing::processUntil;

// Only the message and the clock flag vary between boards made here. Playback, pitch and timestamp
// are fixed, so two boards with the same message and flag ask for the same picture.
BoardConfiguration board(const QString& message, bool animated = false) {
  BoardConfiguration configuration;
  configuration.message = message;
  configuration.playbackMode = PlaybackMode::still;
  configuration.ledPitch = 4;
  configuration.timestamp = 0;
  configuration.liveShaderClock = animated;
  return configuration;
}

class BoardPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { gpu::SubmissionGate::shared().markLaunched(); }

  // A shown preview of 200 × 56 points in a window of its own.
  BoardPreview& shownPreview() {
    // A second call destroys the preview of the first, so a reference kept from an earlier call is
    // then dangling.
    preview_ = std::make_unique<BoardPreview>(renderer_, 56, 6);
    preview_->resize(200, 56);
    preview_->show();
    return *preview_;
  }
  // The mask drops the alpha byte, so results compare with plain RGB values. Taking half of the
  // image's own size finds the centre at whatever device pixel ratio the grab has.
  static QRgb centrePixel(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2) & 0xffffff;
  }

  // The order of these members matters: the renderer is built from drawing_, and destruction runs
  // in reverse, so the preview goes first, then the renderer, then the drawing it calls.
  FakeDrawing drawing_;
  SignThumbnailRenderer renderer_{1 << 22, drawing_.function()};
  std::unique_ptr<BoardPreview> preview_;
};

TEST_F(BoardPreviewTest, ShowsBlackUntilItsPictureComesThenThePicture) {
  // Drawing is held before the configuration is set, otherwise the picture could arrive before the
  // black state is checked.
  drawing_.held = true;
  BoardPreview& preview = shownPreview();
  QSignalSpy shown(&preview, &BoardPreview::pictureShown);
  preview.setConfiguration(board(QStringLiteral("A")));
  QCoreApplication::processEvents();
  EXPECT_FALSE(preview.hasPicture());
  EXPECT_EQ(centrePixel(preview), 0u);

  drawing_.released.release();
  ASSERT_TRUE(processUntil([&] { return shown.count() == 1; }));
  EXPECT_TRUE(preview.hasPicture());
  EXPECT_EQ(centrePixel(preview), FakeDrawing::colourOf(QStringLiteral("A")) & 0xffffff);
}

TEST_F(BoardPreviewTest, IgnoresThePictureOfAConfigurationItHasMovedOnFrom) {
  drawing_.held = true;
  BoardPreview& preview = shownPreview();
  QSignalSpy shown(&preview, &BoardPreview::pictureShown);
  preview.setConfiguration(board(QStringLiteral("old")));
  preview.setConfiguration(board(QStringLiteral("new")));

  // Two releases, one for each of the configurations set above, since the superseded one is drawn
  // as well.
  drawing_.released.release(2);
  ASSERT_TRUE(processUntil([&] { return drawing_.draws == 2 && shown.count() >= 1; }));
  // One more pass over the events gives a late delivery of the old picture the chance to show
  // itself. Without it the count of 1 could be read too early.
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(centrePixel(preview), FakeDrawing::colourOf(QStringLiteral("new")) & 0xffffff);
  // The old picture is still worth keeping for whoever shows it.
  EXPECT_EQ(renderer_.cacheBytes(), 2 * qint64{200} * 56 * 4);
}

TEST_F(BoardPreviewTest, AHundredPreviewsHoldNoGLWidget) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  for (int i = 0; i < 100; ++i) {
    // The layout hands each preview to the window as its parent, so they are deleted with it,
    // before the fixture's renderer. The numbers as messages make 100 different pictures, hence
    // 100 draws.
    auto* preview = new BoardPreview(renderer_, 94, 6);
    preview->setConfiguration(board(QString::number(i)));
    layout->addWidget(preview);
  }
  window.show();
  ASSERT_TRUE(processUntil([&] { return drawing_.draws == 100; }));
  EXPECT_EQ(window.findChildren<BoardPreview*>().size(), 100);
  // No GL widget, and no native window that would stand over its neighbours.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    // Asking by class name keeps the test free of the OpenGL widget header.
    EXPECT_FALSE(child->inherits("QOpenGLWidget"));
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow));
  }
}

TEST_F(BoardPreviewTest, AnAnimatedPreviewPaintsOnlyNewPicturesAndStopsAskingForFramesWhenHidden) {
  BoardPreview& preview = shownPreview();
  QSignalSpy shown(&preview, &BoardPreview::pictureShown);
  preview.setConfiguration(board(QStringLiteral("live"), true));
  EXPECT_TRUE(preview.isAnimating());
  EXPECT_TRUE(preview.isTicking());
  ASSERT_TRUE(processUntil([&] { return drawing_.draws >= 3; }));
  // Frames are shown but not kept; the same picture again is not painted again.
  EXPECT_EQ(renderer_.cacheBytes(), 0);
  // At least three frames were drawn, yet the signal came once: the fake's colour follows the
  // message, so the frames look alike until the message changes to "moved".
  EXPECT_EQ(shown.count(), 1);
  preview.setConfiguration(board(QStringLiteral("moved"), true));
  ASSERT_TRUE(processUntil([&] { return shown.count() == 2; }));
  EXPECT_EQ(centrePixel(preview), FakeDrawing::colourOf(QStringLiteral("moved")) & 0xffffff);

  preview.hide();
  EXPECT_FALSE(preview.isTicking());
  // A frame asked for before hiding may still be under way, so it gets time to finish before the
  // count is taken as the baseline.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  const int framesWhenHidden = drawing_.draws;
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(drawing_.draws, framesWhenHidden);

  preview.show();
  // Showing the preview again is enough to resume; the configuration is not set anew.
  EXPECT_TRUE(preview.isTicking());
  EXPECT_TRUE(processUntil([&] { return drawing_.draws > framesWhenHidden; }));
}

struct ThumbnailCase {
  bool animated;
  bool reduceMotion;
  bool liveShaderClock;
};

TEST_F(BoardPreviewTest, ASignThumbnailAnimatesOnlyWhenAskedAndReduceMotionIsOff) {
  // The expected clock is on just for animated without reduce motion, the second of the four rows.
  for (const ThumbnailCase& c : {ThumbnailCase{false, false, false}, ThumbnailCase{true, false, true},
                                 ThumbnailCase{true, true, false}, ThumbnailCase{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "animated " << c.animated << ", reduce motion " << c.reduceMotion);
    SignThumbnail::Inputs inputs;
    inputs.title = QStringLiteral("Scroll");
    inputs.animated = c.animated;
    inputs.reduceMotion = c.reduceMotion;
    // Starts at a value the tile does not pass, so reading 0 afterwards proves that the
    // constructor itself called configure.
    double askedSeconds = -1;
    inputs.configure = [&](double seconds) {
      askedSeconds = seconds;
      return board(QStringLiteral("123"), !c.liveShaderClock);  // the tile decides, not the closure
    };
    SignThumbnail tile(inputs, renderer_);
    EXPECT_EQ(askedSeconds, 0);
    ASSERT_TRUE(tile.preview()->configuration());
    EXPECT_EQ(tile.preview()->configuration()->liveShaderClock, c.liveShaderClock);
    EXPECT_EQ(tile.preview()->isAnimating(), c.liveShaderClock);
  }
}

TEST_F(BoardPreviewTest, ASignThumbnailShowsWhetherItIsSelected) {
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    int actions = 0;
    SignThumbnail::Inputs inputs;
    inputs.title = QStringLiteral("Warm White");
    inputs.selected = selected;
    inputs.previewSize = SignThumbnailSize::library;
    inputs.action = [&] { ++actions; };
    inputs.configure = [](double) { return board(QStringLiteral("123")); };
    SignThumbnail tile(inputs, renderer_);
    EXPECT_EQ(tile.accessibleName(), QStringLiteral("Warm White"));
    EXPECT_TRUE(tile.isCheckable());
    EXPECT_EQ(tile.isChecked(), selected);
    EXPECT_EQ(tile.preview()->isHighlighted(), selected);
    EXPECT_EQ(tile.preview()->showsCheckMark(), selected);
    EXPECT_EQ(tile.preview()->height(), 94);
    EXPECT_EQ(tile.titleLabel()->text(), QStringLiteral("Warm White"));
    // A selected title is in the primary colour, an unselected one fainter.
    EXPECT_EQ(tile.titleLabel()->palette().color(QPalette::WindowText).alphaF() == 1.0f, selected);

    // A checkable button would normally flip on a click. Here the action runs once and the checked
    // state stays as the inputs set it.
    tile.click();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(tile.isChecked(), selected);  // the owner rebuilds the tile for a new choice
  }
}

// The keyboard's place among tiles: a white ring inside the outline, on the board's black edge
// (the tile's own focus mark would lie under its preview), shown when a key brought the focus.
TEST_F(BoardPreviewTest, ASignThumbnailReachedByKeyShowsAWhiteRingOnItsPreview) {
  for (const bool highlighted : {false, true}) {
    SCOPED_TRACE(highlighted);
    BoardPreview& preview = shownPreview();
    preview.setHighlighted(highlighted);
    const auto edgePixel = [&preview] {
      const QImage image = preview.grab().toImage();
      const qreal ratio = image.devicePixelRatio();
      // Samples the column 2.5 points in from the left at mid height: pixel 2 at a ratio of 1,
      // pixel 5 at a ratio of 2. It must be black before the ring shows, with or without the
      // highlight outline.
      return image.pixel(int(2.5 * ratio), image.height() / 2) & 0xffffff;
    };
    EXPECT_EQ(edgePixel(), 0x000000u);
    preview.setShowsFocus(true);
    EXPECT_EQ(edgePixel(), 0xffffffu);
  }

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QWidget;
  before->setFocusPolicy(Qt::StrongFocus);
  SignThumbnail::Inputs inputs;
  inputs.title = QStringLiteral("Warm White");
  inputs.configure = [](double) { return board(QStringLiteral("123")); };
  auto* tile = new SignThumbnail(inputs, renderer_);
  layout->addWidget(before);
  layout->addWidget(tile);
  window.show();
  window.activateWindow();
  // Qt gives keyboard focus only within an active window, so hasFocus below depends on this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  const struct {
    Qt::FocusReason reason;
    bool ringed;
  } cases[] = {{Qt::TabFocusReason, true}, {Qt::BacktabFocusReason, true}, {Qt::MouseFocusReason, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Moving focus away first makes the next setFocus a real change. Qt sends no focus event to a
    // widget that already has the focus, so the new reason would go unnoticed.
    before->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(tile->preview()->showsFocus());
    tile->setFocus(c.reason);
    ASSERT_TRUE(tile->hasFocus());
    EXPECT_EQ(tile->preview()->showsFocus(), c.ringed);
  }
}

}  // namespace
}  // namespace lumivane
