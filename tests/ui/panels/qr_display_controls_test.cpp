/*
 * Exercises the QR controls against a real board and defaults store, checking the status text, the
 * show switch, and the placement and LED options. The controls work either on the board's own link
 * or on a separate source link given at construction, which replaces the board's link when
 * switched on. They follow changes to the board without being told, but read the grid through a
 * callback. A grid change alone therefore goes unnoticed until a board change or a click makes
 * them look again.
 */
#include "ui/panels/qr_display_controls.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "ui/panels/pane_segmented_picker.h"
#include "ui/panels/pane_switch.h"
#include "ui/panels/pane_tab_header.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace lumivane {
namespace {

// A code of one character is 21 modules; with its quiet zone it needs 29 cells each way.
constexpr std::int64_t kFits = 29;
// One row short of the 29 that a one-character code needs.
constexpr std::int64_t kTooSmall = 28;

// Lower-case letters need byte mode, where the largest QR code holds 2953 bytes, so 3000 cannot be
// encoded at any size.
const QString kTooLong(3000, QLatin1Char('x'));

// Controls over a QR board of their own, on a grid the test sets.
class QRDisplayControlsTest : public testing::TempDirTest {
 protected:
  // Without a source the controls serve the board's own link. A source, even an empty one, makes
  // them serve that link instead. Calling this again replaces the earlier controls.
  QRDisplayControls& make(std::optional<QString> source = std::nullopt) {
    controls_ = std::make_unique<QRDisplayControls>(
        qr, [this] { return grid; }, std::move(source));
    return *controls_;
  }

  bool switchOn() const { return controls_->showSwitch()->box()->isChecked(); }
  bool switchEnabled() const { return controls_->showSwitch()->isEnabled(); }
  void clickSwitch() { QTest::mouseClick(controls_->showSwitch()->box(), Qt::LeftButton); }

  // The order of these members matters: the board is built on the defaults, and the controls,
  // declared last, are destroyed before the board and grid they use.
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  QRBoard qr{defaults};
  GridLayout grid{kFits, 80, QSizeF(4, 4)};
  std::unique_ptr<QRDisplayControls> controls_;
};

TEST_F(QRDisplayControlsTest, StatusAndShowSwitchForEachStateOfTheLink) {
  struct Case {
    const char* name;
    QString content;
    // No value means the board's own link, while an empty string means a source that has no link
    // yet. The latter gives "Link Required" even though the board holds "A".
    std::optional<QString> source;
    bool asLED, showing;
    std::int64_t rows;
    const char* status;
    // The two differ for a code that is too large: while hidden the switch is off and disabled,
    // while showing it is on and still enabled.
    bool on, enabled;
  };
  const Case cases[] = {
      {"no link", QString(), std::nullopt, false, false, kFits, "Link Required", false, false},
      {"blank link", QStringLiteral("   "), std::nullopt, false, false, kFits, "Link Required", false, false},
      {"too long", kTooLong, std::nullopt, false, false, kFits, "This link is too long to encode.", false, false},
      {"ready", QStringLiteral("A"), std::nullopt, true, false, kFits, "Ready to Show", false, true},
      {"showing", QStringLiteral("A"), std::nullopt, true, true, kFits, "Showing QR Code", true, true},
      {"too large, hidden", QStringLiteral("A"), std::nullopt, true, false, kTooSmall, "QR Code Too Large", false,
       false},
      // Still switchable: a code that no longer fits can be taken off the board.
      {"too large, showing", QStringLiteral("A"), std::nullopt, true, true, kTooSmall, "QR Code Too Large", true, true},
      {"an image is never too large", QStringLiteral("A"), std::nullopt, false, false, 5, "Ready to Show", false, true},
      {"another link is shown", QStringLiteral("A"), QStringLiteral("B"), false, true, kFits, "Ready to Show", false,
       true},
      {"the source is shown", QStringLiteral("B"), QStringLiteral("B"), false, true, kFits, "Showing QR Code", true,
       true},
      {"the source is too long", QStringLiteral("A"), kTooLong, false, true, kFits, "This link is too long to encode.",
       false, false},
      {"no source yet", QStringLiteral("A"), QString(), false, false, kFits, "Link Required", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The board is shared by all cases, so each of its inputs is set every time, and before
    // make(), so that the new controls start from the complete state.
    qr.setContent(c.content);
    qr.setAsLED(c.asLED);
    qr.setIsShowing(c.showing);
    grid.rows = c.rows;
    make(c.source);

    EXPECT_EQ(controls_->statusLabel()->text(), QString::fromLatin1(c.status));
    EXPECT_EQ(switchOn(), c.on);
    EXPECT_EQ(switchEnabled(), c.enabled);
    // The label depends on whether a source was given and not on its text, so an empty source
    // still gives the longer label.
    EXPECT_EQ(controls_->showSwitch()->label()->text(),
              c.source ? QStringLiteral("Show Link QR on Board") : QStringLiteral("Show QR Code"));
  }
}

TEST_F(QRDisplayControlsTest, SwitchingOnASourcePutsItOnTheBoardInPlaceOfTheShownLink) {
  qr.setContent(QStringLiteral("https://example.org/a"));
  qr.setIsShowing(true);
  make(QStringLiteral("https://example.org/b"));
  // The board is showing, but a different link than the source, so the switch stands for the
  // source and is off.
  ASSERT_FALSE(switchOn());

  clickSwitch();
  EXPECT_EQ(qr.content(), QStringLiteral("https://example.org/b"));
  EXPECT_TRUE(qr.isShowing());
  EXPECT_EQ(defaults.string(QRBoard::kContentKey), QStringLiteral("https://example.org/b"));
  EXPECT_TRUE(switchOn());
  EXPECT_EQ(controls_->statusLabel()->text(), QStringLiteral("Showing QR Code"));

  // Switching off hides the code but leaves the source as the board's link; the earlier link does
  // not come back.
  clickSwitch();
  EXPECT_FALSE(qr.isShowing());
  EXPECT_EQ(qr.content(), QStringLiteral("https://example.org/b"));
  EXPECT_FALSE(switchOn());
}

TEST_F(QRDisplayControlsTest, SwitchingOnTheBoardsOwnLinkStoresItAgainAndShowsIt) {
  qr.setContent(QStringLiteral("A"));
  // The board still holds "A" in memory while the store has lost it, so finding it there after the
  // click proves that the click wrote it.
  defaults.remove(QString::fromLatin1(QRBoard::kContentKey));
  make();

  clickSwitch();
  EXPECT_TRUE(qr.isShowing());
  EXPECT_EQ(defaults.string(QRBoard::kContentKey), QStringLiteral("A"));
  EXPECT_TRUE(switchOn());
}

// The grid can shrink between the last refresh and the click: the link is checked again then.
TEST_F(QRDisplayControlsTest, ALinkThatNoLongerFitsWhenSwitchedOnIsNotShown) {
  qr.setContent(QStringLiteral("A"));
  // Size matters just for a code drawn with LEDs; as an image the link would still be accepted on
  // the smaller grid.
  qr.setAsLED(true);
  make(QStringLiteral("B"));
  ASSERT_TRUE(switchEnabled());
  // Nothing announces this change, so the switch is still enabled and the click gets through to
  // the second check.
  grid.rows = kTooSmall;

  clickSwitch();
  EXPECT_FALSE(qr.isShowing());
  // The refusal comes before the board is touched: its link stays "A" and is not replaced by "B".
  EXPECT_EQ(qr.content(), QStringLiteral("A"));
  // The click has already checked the box, so the controls must set it back to match the board.
  EXPECT_FALSE(switchOn());
  EXPECT_EQ(controls_->statusLabel()->text(), QStringLiteral("QR Code Too Large"));
}

TEST_F(QRDisplayControlsTest, PlacementAndLEDDrawingWriteTheBoardAndFollowItsChanges) {
  make();
  PaneTabHeader& placement = *controls_->placementPicker()->header();
  ASSERT_EQ(placement.count(), 2);
  EXPECT_EQ(placement.segment(0)->text(), QStringLiteral("Corner"));
  EXPECT_EQ(placement.segment(1)->text(), QStringLiteral("Full Screen"));
  EXPECT_EQ(placement.selectedIndex(), 0);

  QTest::mouseClick(placement.segment(1), Qt::LeftButton);
  EXPECT_EQ(qr.placement(), QRBoard::Placement::full);
  EXPECT_EQ(defaults.string(QRBoard::kPlacementKey), QStringLiteral("full"));
  // A change made on the board moves the marked segment with no refresh call from the test.
  qr.setPlacement(QRBoard::Placement::corner);
  EXPECT_EQ(placement.selectedIndex(), 0);

  controls_->drawWithLEDs()->click();
  EXPECT_TRUE(qr.asLED());
  qr.setAsLED(false);
  EXPECT_FALSE(controls_->drawWithLEDs()->isChecked());
}

TEST_F(QRDisplayControlsTest, FollowsTheLinkAndItsShowingChangedElsewhere) {
  make();
  EXPECT_EQ(controls_->statusLabel()->text(), QStringLiteral("Link Required"));

  qr.setContent(QStringLiteral("A"));
  EXPECT_EQ(controls_->statusLabel()->text(), QStringLiteral("Ready to Show"));
  EXPECT_TRUE(switchEnabled());

  qr.setIsShowing(true);
  EXPECT_EQ(controls_->statusLabel()->text(), QStringLiteral("Showing QR Code"));
  EXPECT_TRUE(switchOn());

  grid.rows = kTooSmall;
  // Does two things: it makes size matter and, as a board change, has the controls read the grid
  // with its 28 rows.
  qr.setAsLED(true);
  EXPECT_EQ(controls_->statusLabel()->text(), QStringLiteral("QR Code Too Large"));
  // The code is on the board although it no longer fits, so the switch has to stay usable for
  // taking it off.
  EXPECT_TRUE(switchEnabled());
}

}  // namespace
}  // namespace lumivane
