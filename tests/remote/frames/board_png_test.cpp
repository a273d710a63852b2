#include "remote/frames/board_png.h"

#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/fonts/pinned_fonts.h"
#include "platform/gpu/submission_gate.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

// The picture that `png` draws, once it has been delivered.
std::optional<QByteArray> renderAndWait(BoardPNG& png, const SignModel& model, const SignLook& look,
                                        InstalledFonts& fonts, int width, int height, Date now) {
  std::optional<std::optional<QByteArray>> delivered;
  png.render(model, look, fonts, width, height, now,
             [&delivered](std::optional<QByteArray> picture) { delivered = std::move(picture); });
  // The first picture makes the GL context: seconds on a busy machine with software GL.
  QElapsedTimer waited;
  waited.start();
  while (!delivered && waited.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(delivered) << "no picture delivered";
  return delivered.value_or(std::nullopt);
}

class BoardPNGTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<SignModel>(*defaults_);
    look_ = std::make_unique<SignLook>(*defaults_);
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    fonts_ = std::make_unique<InstalledFonts>(options);
    look_->setMaterialStyle(MaterialStyle::denseSquare);
    model_->setTextScale(2);
  }

  std::optional<QByteArray> render(double secondsLater = 0, int width = kWidth) {
    return renderAndWait(png_, *model_, *look_, *fonts_, width, kHeight, start_.addingSeconds(secondsLater));
  }

  // The picture decoded, or a null image.
  QImage picture(double secondsLater = 0) {
    const auto bytes = render(secondsLater);
    if (!bytes) return {};
    return QImage::fromData(*bytes, "PNG");
  }

  // Pixels inside `area` whose brightest channel shows a lit lamp.
  static int litPixels(const QImage& image, const QRect& area) {
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 128) ++lit;
      }
    }
    return lit;
  }
  static int litPixels(const QImage& image) { return litPixels(image, image.rect()); }

  const Date start_ = Date::fromUnixSeconds(1.7e9);
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignLook> look_;
  std::unique_ptr<InstalledFonts> fonts_;
  BoardPNG png_;
};

// Runs first: the gate opens once per process and never closes, so in a run of the whole suite
// in one process (rather than one test per process) it may be open already.
TEST_F(BoardPNGTest, NothingIsDrawnBeforeTheApplicationHasLaunched) {
  if (gpu::SubmissionGate::shared().isApplicationActive()) GTEST_SKIP() << "the gate is open in this process";
  model_->submit(QStringLiteral("8"));
  EXPECT_FALSE(render());
}

TEST_F(BoardPNGTest, DrawsTheSignAsAPNGOfTheRequestedSize) {
  ASSERT_TRUE(kFontsPinned);
  gpu::SubmissionGate::shared().markLaunched();
  EXPECT_FALSE(render(0, 0));

  model_->setPlaybackMode(PlaybackMode::still);
  model_->assignMessage(QString());
  const QImage dark = picture();
  ASSERT_FALSE(dark.isNull());
  EXPECT_EQ(dark.size(), QSize(kWidth, kHeight));
  EXPECT_EQ(litPixels(dark), 0);

  // A still message stands in the middle of the board.
  model_->submit(QStringLiteral("8"));
  const QImage eight = picture(1);
  ASSERT_FALSE(eight.isNull());
  const QRect middle(kWidth / 3, 0, kWidth / 3, kHeight);
  const int litInMiddle = litPixels(eight, middle);
  EXPECT_GT(litInMiddle, 2000);
  EXPECT_EQ(litPixels(eight), litInMiddle);

  // The clock draws its digits over an empty message.
  model_->setOverlayKind(DynamicOverlayKind::clock);
  model_->submit(QString());
  ASSERT_EQ(model_->message(), QString());
  const QImage clock = picture(2);
  ASSERT_FALSE(clock.isNull());
  EXPECT_GT(litPixels(clock), litInMiddle);
}

TEST_F(BoardPNGTest, AScrollingMessageMovesFromOnePictureToTheNext) {
  ASSERT_TRUE(kFontsPinned);
  gpu::SubmissionGate::shared().markLaunched();
  model_->submit(QStringLiteral("HELLO"));
  model_->setPlaybackMode(PlaybackMode::scrolling);
  model_->setScrollSpeedMultiplier(3);
  // The first picture already shows the message, its head half-way across the board.
  const QImage entering = picture();
  ASSERT_FALSE(entering.isNull());
  const QRect leftHalf(0, 0, kWidth / 2, kHeight);
  EXPECT_GT(litPixels(entering), 0);
  EXPECT_EQ(litPixels(entering, leftHalf), 0);

  // 288 points a second: the head moves on into the left half.
  const QImage first = picture(0.5);
  const QImage second = picture(1);
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_GT(litPixels(first, leftHalf), 0);
  EXPECT_GT(litPixels(second, leftHalf), litPixels(first, leftHalf));
  EXPECT_NE(first, second);
}

// Once no picture has been asked for a while, the drawing lets go of its GL context; the next
// picture makes it again and draws the same board.
TEST_F(BoardPNGTest, DrawsAgainAfterLettingGoWhileIdle) {
  ASSERT_TRUE(kFontsPinned);
  gpu::SubmissionGate::shared().markLaunched();
  model_->setPlaybackMode(PlaybackMode::still);
  model_->submit(QStringLiteral("8"));
  BoardPNG quickToLetGo(std::chrono::milliseconds(1));
  const auto first = renderAndWait(quickToLetGo, *model_, *look_, *fonts_, kWidth, kHeight, start_);
  ASSERT_TRUE(first);
  // The worker's idle timer runs on the worker's own thread.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(renderAndWait(quickToLetGo, *model_, *look_, *fonts_, kWidth, kHeight, start_.addingSeconds(1)), first);
}

}  // namespace
}  // namespace lumivane
