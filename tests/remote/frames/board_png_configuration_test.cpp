/*
 * Checks how boardPNGConfiguration turns the sign's model, a material, the installed fonts and two
 * times into the BoardConfiguration a picture is drawn from. Each test puts the model into a state
 * through its setters, takes a configuration and compares single fields, so nothing is rendered
 * here. Defaults, model and fonts are built anew for each test from paths in a temporary
 * directory.
 */
#include "remote/frames/board_png_configuration.h"

#include "model/look/text_effect_parameters.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/fonts/pinned_fonts.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

// Set during static initialisation, before main runs and so before a fixture builds its
// InstalledFonts. A failure is only remembered here; the test that depends on a named font asserts
// it.
const bool kFontsPinned = testing::pinTestFonts().ok;

class BoardPNGConfigurationTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<SignModel>(*defaults_);
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    fonts_ = std::make_unique<InstalledFonts>(options);
    model_->submit(QStringLiteral("HELLO"));
  }

  // scrollSeconds is the position in time of the scroll, handed over apart from now_, the time of
  // day.
  BoardConfiguration configuration(double scrollSeconds = 0) {
    return boardPNGConfiguration(*model_, MaterialStyle::heart, *fonts_, now_, scrollSeconds);
  }

  // The quarter second makes a time cut to whole seconds show up as a difference; a double holds
  // 1700000000.25 exactly.
  const Date now_ = Date::fromUnixSeconds(1.7e9 + 0.25);
  // Members are destroyed in reverse order, so the model goes before the Defaults it was built on.
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<InstalledFonts> fonts_;
};

TEST_F(BoardPNGConfigurationTest, AMessageKeepsTheSignsMotionLookAndTime) {
  model_->setPlaybackMode(PlaybackMode::scrolling);
  model_->setScrollAxis(ScrollAxis::vertical);
  model_->setScrollSpeedMultiplier(6);
  model_->setTextScale(3.2);
  model_->setMirrored(true);
  model_->setColorMode(ColorMode::named(ColorMode::Kind::green));

  const BoardConfiguration view = configuration(12.5);
  EXPECT_EQ(view.message, QStringLiteral("HELLO"));
  EXPECT_EQ(view.materialStyle, MaterialStyle::heart);
  EXPECT_EQ(view.playbackMode, PlaybackMode::scrolling);
  EXPECT_EQ(view.scrollAxis, ScrollAxis::vertical);
  EXPECT_EQ(view.scrollSpeedMultiplier, 6);
  EXPECT_EQ(view.textScale, 3.2);
  EXPECT_EQ(view.ledPitch, model_->ledPitch());
  // The two times must not be swapped: 12.5 is the caller's scroll time, while timestamp comes
  // from now_.
  EXPECT_EQ(view.scrollTimestamp, 12.5);
  EXPECT_EQ(view.timestamp, now_.unixSeconds());
  EXPECT_FALSE(view.isRainbow);
  const Float3 green = ColorMode::named(ColorMode::Kind::green).rgb();
  EXPECT_EQ(view.boardTint, green);
  EXPECT_FALSE(view.fontSelection.usesMonospacedDigits);
  EXPECT_TRUE(view.isDisplayActive);
  EXPECT_FALSE(view.textEffectNeedsClock);
  EXPECT_FALSE(view.liveShaderClock);
}

TEST_F(BoardPNGConfigurationTest, TheTextEffectShowsOnlyWhileTheSignStandsStill) {
  model_->setTextEffect(TextEffect::blink);
  model_->setPlaybackMode(PlaybackMode::scrolling);
  // The model still has blink set, yet while scrolling the uniform equals the one for no effect at
  // time 0.
  EXPECT_EQ(configuration().textEffectUniform, textEffectShaderParameters(false, TextEffect::none, 0, {}));

  model_->setPlaybackMode(PlaybackMode::still);
  const BoardConfiguration still = configuration();
  EXPECT_EQ(still.textEffectUniform,
            textEffectShaderParameters(false, TextEffect::blink, now_.unixSeconds(), {0, 0, 0}));
  // The expected value above comes from the same helper, so slot 1 is also checked directly for
  // the effect's number.
  EXPECT_EQ(still.textEffectUniform[1], effectNumber(TextEffect::blink));
}

TEST_F(BoardPNGConfigurationTest, LiveDigitsStandStillWithEqualWidthDigits) {
  // The sign is set to scroll so that a still result below can only come from the overlay.
  model_->setPlaybackMode(PlaybackMode::scrolling);
  model_->setOverlayShowsSeconds(true);
  model_->setOverlayKind(DynamicOverlayKind::clock);
  BoardConfiguration view = configuration();
  // The expected text uses the system time zone too, so the test holds wherever it runs.
  EXPECT_EQ(view.message, OverlayPresentation::clockTextAt(now_, true, QTimeZone::systemTimeZone()));
  EXPECT_EQ(view.playbackMode, PlaybackMode::still);
  EXPECT_TRUE(view.fontSelection.usesMonospacedDigits);

  model_->setOverlayKind(DynamicOverlayKind::countdown);
  // Started 60 seconds before now_, the countdown shows 4:00, so its full run here is five
  // minutes: 300 - 60 = 240 seconds.
  model_->restartTimer(now_.addingSeconds(-60));
  view = configuration();
  EXPECT_EQ(view.message, QStringLiteral("4:00"));
  EXPECT_EQ(view.playbackMode, PlaybackMode::still);
  EXPECT_TRUE(view.fontSelection.usesMonospacedDigits);

  // A number is no live text: it moves as the sign does, in the font's own digits.
  model_->setOverlayNumber(42);
  model_->setOverlayKind(DynamicOverlayKind::number);
  view = configuration();
  EXPECT_EQ(view.message, QStringLiteral("42"));
  EXPECT_EQ(view.playbackMode, PlaybackMode::scrolling);
  EXPECT_FALSE(view.fontSelection.usesMonospacedDigits);
}

TEST_F(BoardPNGConfigurationTest, ColourAndFontComeFromTheSign) {
  ASSERT_TRUE(kFontsPinned);
  model_->setColorMode(ColorMode::named(ColorMode::Kind::rainbow));
  model_->setFontId(QStringLiteral("device:DejaVuSans-Bold"));
  // The stopwatch is live text as well, so equal-width digits are asked for even with a font
  // chosen by id.
  model_->setOverlayKind(DynamicOverlayKind::stopwatch);
  const BoardConfiguration view = configuration();
  EXPECT_TRUE(view.isRainbow);
  EXPECT_EQ(view.fontSelection.fontId, QStringLiteral("device:DejaVuSans-Bold"));
  EXPECT_EQ(view.fontSelection.postScriptName, QStringLiteral("DejaVuSans-Bold"));
  EXPECT_TRUE(view.fontSelection.usesMonospacedDigits);
}

}  // namespace
}  // namespace lumivane
