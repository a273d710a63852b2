/*
 * Checks which content counts as shown on the board: a full-board QR code, a dynamic overlay or
 * the message. SignContent derives the answer from the sign model, the QR board and an optional
 * grid, so the tests set up the first two and ask with different grids. A visible full-board code
 * comes before an overlay, and an overlay before the message, but an LED code that does not fit
 * the asking grid is passed over. The last test covers select(), which changes the board instead
 * of reading it.
 */
#include "content/sign_content.h"

#include "content/qr_board.h"
#include "content_fixture.h"
#include "qr_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lumivane {

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// SignContent and not in the unnamed one below. It makes a failed comparison print the kind and
// overlay.
inline void PrintTo(const SignContent& content, std::ostream* out) {
  *out << "kind " << static_cast<int>(content.kind()) << " overlay " << rawValue(content.overlayKind());
}

namespace {

using testing::grid;
using Placement = QRPlacement;

class SignContentTest : public testing::ContentTest {
 protected:
  // The QR board is built on the settings object, so it is dropped before the settings are
  // replaced and built again afterwards.
  void freshBoard() {
    qr_.reset();
    freshDefaults();
    qr_ = std::make_unique<QRBoard>(*defaults_);
  }
  void SetUp() override {
    ContentTest::SetUp();
    freshBoard();
  }

  std::unique_ptr<QRBoard> qr_;
};

// "a" encodes as a 21-module code: with its quiet zone it needs 29 × 29 LED cells.
TEST_F(SignContentTest, CurrentPrefersAFullBoardCodeThatTheAskingGridCanShow) {
  struct Case {
    const char* name;
    bool showing;
    const char* link;
    Placement placement;
    bool asLED;
    DynamicOverlayKind overlay;
    std::optional<GridLayout> grid;
    SignContent expected;
  };
  const auto message = SignContent::message();
  const auto qrCode = SignContent::qrCode();
  const auto clock = SignContent::overlay(DynamicOverlayKind::clock);
  const auto none = DynamicOverlayKind::none;
  const auto full = Placement::full;
  // The LED code needs 29 cells each way, its 21 modules plus 4 on either side. A 29 × 29 grid is
  // therefore just enough, while 28 × 40 fails on one side although the other has room. A link of
  // one space counts as empty. No grid means that size is not considered.
  const Case cases[] = {
      {"nothing shown", false, "", full, false, none, std::nullopt, message},
      {"an overlay", false, "a", full, false, DynamicOverlayKind::clock, grid(40, 40), clock},
      {"full code without a grid", true, "a", full, true, none, std::nullopt, qrCode},
      {"full code that fits", true, "a", full, true, none, grid(29, 29), qrCode},
      {"full LED code too large for the grid", true, "a", full, true, none, grid(28, 40), message},
      {"too large, over an overlay", true, "a", full, true, DynamicOverlayKind::countdown, grid(28, 40),
       SignContent::overlay(DynamicOverlayKind::countdown)},
      {"too large but asked without a grid", true, "a", full, true, none, std::nullopt, qrCode},
      {"an image code ignores the grid's size", true, "a", full, false, none, grid(5, 5), qrCode},
      {"showing with an empty link", true, "", full, true, none, std::nullopt, message},
      {"showing with an empty link, with a grid", true, " ", full, false, DynamicOverlayKind::number, grid(40, 40),
       SignContent::overlay(DynamicOverlayKind::number)},
      {"a corner code never counts", true, "a", Placement::corner, false, none, std::nullopt, message},
      {"a hidden full code", false, "a", full, false, clock.overlayKind(), std::nullopt, clock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts every row with new settings, so the code and placement of one row cannot reach the
    // next.
    freshBoard();
    qr_->setContent(QString::fromUtf8(c.link));
    qr_->setPlacement(c.placement);
    qr_->setAsLED(c.asLED);
    qr_->setIsShowing(c.showing);
    model_->setOverlayKind(c.overlay);

    EXPECT_EQ(SignContent::current(*model_, *qr_, c.grid), c.expected);
  }
}

TEST_F(SignContentTest, TextAndTitleFollowWhatIsShown) {
  model_->submit(QStringLiteral("hello   board"));
  EXPECT_EQ(SignContent::text(*model_, *qr_, std::nullopt), QStringLiteral("hello board"));
  EXPECT_EQ(SignContent::current(*model_, *qr_, std::nullopt).title(), QStringLiteral("Message"));

  // The steps build on each other: the overlay covers the message, and further down the code
  // covers the stopwatch, which is still set.
  model_->setOverlayKind(DynamicOverlayKind::stopwatch);
  EXPECT_EQ(SignContent::text(*model_, *qr_, std::nullopt), label(DynamicOverlayKind::stopwatch));
  EXPECT_EQ(SignContent::current(*model_, *qr_, std::nullopt).title(), label(DynamicOverlayKind::stopwatch));

  // The link is given as stored, untrimmed.
  qr_->setContent(QStringLiteral(" https://example.org "));
  qr_->setPlacement(Placement::full);
  qr_->setIsShowing(true);
  EXPECT_EQ(SignContent::text(*model_, *qr_, std::nullopt), QStringLiteral(" https://example.org "));
  EXPECT_EQ(SignContent::current(*model_, *qr_, std::nullopt).title(), QStringLiteral("QR Code"));
}

TEST_F(SignContentTest, AnEmptyMessageIsStillTheMessage) {
  EXPECT_EQ(SignContent::current(*model_, *qr_, grid(10, 10)), SignContent::message());
  // Nothing was submitted, so the text is compared with what the model holds; an empty message
  // must not be replaced by other content.
  EXPECT_EQ(SignContent::text(*model_, *qr_, grid(10, 10)), model_->message());
}

TEST_F(SignContentTest, SelectHidesTheCodeAndChangesTheOverlayOnlyWhenItDiffers) {
  const Date start = Date::now();
  model_->setOverlayKind(DynamicOverlayKind::stopwatch);
  model_->startTimer(start);
  // A snapshot of the whole timer, so that a restart shows even though the stopwatch would still
  // be running.
  const SignTimer running = model_->timer();
  qr_->setContent(QStringLiteral("a"));
  qr_->setPlacement(Placement::full);
  qr_->setIsShowing(true);

  // Choosing the shown stopwatch again keeps its time.
  SignContent::select(DynamicOverlayKind::stopwatch, *model_, *qr_);
  EXPECT_FALSE(qr_->isShowing());
  // Hiding the code must reach the settings too, not just the object.
  EXPECT_EQ(defaults_->boolean(QRBoard::kEnabledKey), false);
  EXPECT_EQ(model_->timer(), running);

  // Switching kinds goes through the model, which restarts the timer for a countdown.
  model_->pauseTimer(start.addingSeconds(5));
  SignContent::select(DynamicOverlayKind::countdown, *model_, *qr_);
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::countdown);
  EXPECT_EQ(model_->timer().accumulated, 0);
  EXPECT_TRUE(model_->timer().isRunning());

  // The earlier select() hid the code, so it is shown again to check that choosing no overlay
  // hides it as well and leaves the message.
  qr_->setIsShowing(true);
  SignContent::select(DynamicOverlayKind::none, *model_, *qr_);
  EXPECT_FALSE(qr_->isShowing());
  EXPECT_EQ(SignContent::current(*model_, *qr_, std::nullopt), SignContent::message());
}

}  // namespace
}  // namespace lumivane
