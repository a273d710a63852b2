/*
 * Checks how the state of a sign becomes the configuration for a board picture. The tests set up a
 * model, ask for the configuration at a fixed moment and compare its fields. Between them they
 * cover plain messages, text effects, live overlays, and colour and font. The model keeps its
 * settings from one request to the next, so several tests change one thing and ask again.
 */
#include "remote/board_png_configuration.h"

#include "model/look/danmaku_text_effect_parameters.h"
#include "model/sign/danmaku_model.h"
#include "platform/defaults.h"
#include "platform/fonts/pinned_fonts.h"
#include "support/temp_dir.h"
#include "text/danmaku_font_download_manager.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

// Runs before main, and so before a fixture creates its font manager. The result is kept so that
// the test that names a font can assert it, while the others don't depend on it.
const bool kFontsPinned = testing::pinTestFonts().ok;

class BoardPNGConfigurationTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<DanmakuModel>(*defaults_);
    DanmakuFontDownloadManager::Options options;
    // Downloaded fonts get a directory of their own within the test's temporary one.
    options.rootDirectory = path(QStringLiteral("fonts"));
    fonts_ = std::make_unique<DanmakuFontDownloadManager>(options);
    // The message shown as long as a test sets no overlay.
    model_->submit(QStringLiteral("HELLO"));
  }

  DanmakuBoardConfiguration configuration(double scrollSeconds = 0) {
    return boardPNGConfiguration(*model_, LEDMaterialStyle::heart, *fonts_, now_, scrollSeconds);
  }

  // The quarter second is exact in a double, so times can be compared with EXPECT_EQ, and a time
  // cut to whole seconds would be noticed.
  const Date now_ = Date::fromUnixSeconds(1.7e9 + 0.25);
  // Declared before model_, which is built from it, so that it is destroyed after the model.
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<DanmakuModel> model_;
  std::unique_ptr<DanmakuFontDownloadManager> fonts_;
};

TEST_F(BoardPNGConfigurationTest, AMessageKeepsTheSignsMotionLookAndTime) {
  model_->setPlaybackMode(DanmakuPlaybackMode::scrolling);
  model_->setScrollAxis(DanmakuScrollAxis::vertical);
  model_->setScrollSpeedMultiplier(6);
  model_->setTextScale(3.2);
  model_->setMirrored(true);
  model_->setColorMode(DanmakuColorMode::named(DanmakuColorMode::Kind::green));

  // 12.5 differs from now_, so the checks on scrollTimestamp and timestamp would catch the two
  // times being swapped.
  const DanmakuBoardConfiguration view = configuration(12.5);
  EXPECT_EQ(view.message, QStringLiteral("HELLO"));
  EXPECT_EQ(view.materialStyle, LEDMaterialStyle::heart);
  EXPECT_EQ(view.playbackMode, DanmakuPlaybackMode::scrolling);
  EXPECT_EQ(view.scrollAxis, DanmakuScrollAxis::vertical);
  EXPECT_EQ(view.scrollSpeedMultiplier, 6);
  EXPECT_EQ(view.textScale, 3.2);
  // The test sets no pitch, so the expected value is whatever the model itself reports.
  EXPECT_EQ(view.ledPitch, model_->ledPitch());
  EXPECT_EQ(view.scrollTimestamp, 12.5);
  EXPECT_EQ(view.timestamp, now_.unixSeconds());
  EXPECT_FALSE(view.isRainbow);
  const Float3 green = DanmakuColorMode::named(DanmakuColorMode::Kind::green).rgb();
  EXPECT_EQ(view.boardTint, green);
  EXPECT_FALSE(view.fontSelection.usesMonospacedDigits);
  EXPECT_TRUE(view.isDisplayActive);
  EXPECT_FALSE(view.textEffectNeedsClock);
  EXPECT_FALSE(view.liveShaderClock);
}

TEST_F(BoardPNGConfigurationTest, TheTextEffectShowsOnlyWhileTheSignStandsStill) {
  model_->setTextEffect(DanmakuTextEffect::blink);
  model_->setPlaybackMode(DanmakuPlaybackMode::scrolling);
  // The effect stays set in the model, but while scrolling the view must carry the values of no
  // effect, with time 0 instead of now_.
  EXPECT_EQ(configuration().textEffectUniform, textEffectShaderParameters(false, DanmakuTextEffect::none, 0, {}));

  // The blink comes back with the change of mode alone; it isn't set a second time.
  model_->setPlaybackMode(DanmakuPlaybackMode::still);
  const DanmakuBoardConfiguration still = configuration();
  EXPECT_EQ(still.textEffectUniform,
            textEffectShaderParameters(false, DanmakuTextEffect::blink, now_.unixSeconds(), {0, 0, 0}));
  // Element 1 holds the effect's number. Checking it directly keeps the test from resting on
  // textEffectShaderParameters for both sides of the comparison.
  EXPECT_EQ(still.textEffectUniform[1], effectNumber(DanmakuTextEffect::blink));
}

TEST_F(BoardPNGConfigurationTest, LiveDigitsStandStillWithEqualWidthDigits) {
  // The sign is set to scroll so that a still view can be put down to the overlay.
  model_->setPlaybackMode(DanmakuPlaybackMode::scrolling);
  model_->setOverlayShowsSeconds(true);
  model_->setOverlayKind(DynamicOverlayKind::clock);
  DanmakuBoardConfiguration view = configuration();
  // The expected text is computed in the system's time zone, so the test passes wherever it runs.
  EXPECT_EQ(view.message, DanmakuOverlayPresentation::clockTextAt(now_, true, QTimeZone::systemTimeZone()));
  EXPECT_EQ(view.playbackMode, DanmakuPlaybackMode::still);
  EXPECT_TRUE(view.fontSelection.usesMonospacedDigits);

  model_->setOverlayKind(DynamicOverlayKind::countdown);
  // Started 60 seconds before now_, the countdown shows 4:00: the unset length is five minutes,
  // and 300 - 60 leaves 240 seconds.
  model_->restartTimer(now_.addingSeconds(-60));
  view = configuration();
  EXPECT_EQ(view.message, QStringLiteral("4:00"));
  EXPECT_EQ(view.playbackMode, DanmakuPlaybackMode::still);
  EXPECT_TRUE(view.fontSelection.usesMonospacedDigits);

  // A number is no live text: it moves as the sign does, in the font's own digits.
  model_->setOverlayNumber(42);
  model_->setOverlayKind(DynamicOverlayKind::number);
  view = configuration();
  EXPECT_EQ(view.message, QStringLiteral("42"));
  // The model was left scrolling throughout. The clock and countdown made just their views still,
  // without writing that back to the sign.
  EXPECT_EQ(view.playbackMode, DanmakuPlaybackMode::scrolling);
  EXPECT_FALSE(view.fontSelection.usesMonospacedDigits);
}

TEST_F(BoardPNGConfigurationTest, ColourAndFontComeFromTheSign) {
  // The font asked for below has to be found among the pinned ones, so there is no point in going
  // on without them.
  ASSERT_TRUE(kFontsPinned);
  model_->setColorMode(DanmakuColorMode::named(DanmakuColorMode::Kind::rainbow));
  // The id is kept whole in fontId, while postScriptName is the part after "device:".
  model_->setFontId(QStringLiteral("device:DejaVuSans-Bold"));
  // A live overlay asks for equal-width digits in addition to the chosen font, not in place of it.
  model_->setOverlayKind(DynamicOverlayKind::stopwatch);
  const DanmakuBoardConfiguration view = configuration();
  EXPECT_TRUE(view.isRainbow);
  EXPECT_EQ(view.fontSelection.fontId, QStringLiteral("device:DejaVuSans-Bold"));
  EXPECT_EQ(view.fontSelection.postScriptName, QStringLiteral("DejaVuSans-Bold"));
  EXPECT_TRUE(view.fontSelection.usesMonospacedDigits);
}

}  // namespace
}  // namespace lumivane
