/*
 * A band's role picks its text from the presentation, and that choice also settles whether the
 * band moves, which digits it uses and whether it keeps the sign's live effect. The tests set up a
 * sign model, describe a band and its inputs, and read the configuration built from the three. A
 * separate seed, summed from a text's bytes, shifts the clock of bands with an offset of their
 * own.
 */
#include "board_view/sign_field_bands.h"

#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(BandPhaseSeedTest, SumsTheUtf8BytesModulo17) {
  struct Case {
    QString text;
    int seed;
  };
  const Case cases[] = {
      {QString(), 0},
      {QStringLiteral("a"), 12},  // 97 mod 17
      {QStringLiteral("zz"), 6},  // (122 mod 17 = 3) + 122 = 125, mod 17
      {QStringLiteral("é"), 7},   // bytes 0xC3 0xA9: 195 mod 17 = 8, then (8 + 169) mod 17
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(bandPhaseSeed(c.text), c.seed);
  }
}

class SignFieldBandTest : public testing::TempDirTest {
 protected:
  // The model is built on these defaults, so they have to be declared first. They live in the
  // test's temporary directory.
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
};

TEST_F(SignFieldBandTest, AClockBandStandsStillWithEqualDigitsWhileTheBoardScrolls) {
  model.submit(QStringLiteral("HELLO WORLD"));
  model.setTextEffect(TextEffect::blink);
  model.setTextScale(3.2);
  model.setScrollAxis(ScrollAxis::vertical);
  // The board must really be scrolling, or a clock band that stands still would prove nothing.
  ASSERT_EQ(model.playbackMode(), PlaybackMode::scrolling);

  SignFieldBandInputs inputs;
  inputs.presentation.main = QStringLiteral("HELLO WORLD");
  inputs.presentation.clockText = QStringLiteral("12:34");
  inputs.clockTime = 10;

  FrameBand clock;
  clock.id = QStringLiteral("a");
  clock.role = QStringLiteral("clock");
  clock.independentOffset = true;
  clock.tintScale = 0.5;
  const BoardConfiguration band = signFieldBandConfiguration(model, clock, inputs);
  EXPECT_EQ(band.message, QStringLiteral("12:34"));
  EXPECT_EQ(band.playbackMode, PlaybackMode::still);
  EXPECT_TRUE(band.fontSelection.usesMonospacedDigits);
  EXPECT_EQ(band.liveTextEffect, TextEffect::blink);
  // The model's vertical axis and its scale of 3.2 do not reach the clock band.
  EXPECT_EQ(band.scrollAxis, ScrollAxis::horizontal);
  EXPECT_DOUBLE_EQ(band.textScale, 0.85);
  EXPECT_DOUBLE_EQ(band.tintScale, 0.5);
  // The id "a" has the seed 12, so the band runs 12 × 0.37 = 4.44 s ahead of the clock, at 14.44.
  EXPECT_DOUBLE_EQ(band.timestamp, 10 + 12 * 0.37);

  FrameBand scroll = clock;
  scroll.role = QStringLiteral("scroll");
  scroll.independentOffset = false;
  const BoardConfiguration moving = signFieldBandConfiguration(model, scroll, inputs);
  EXPECT_EQ(moving.message, QStringLiteral("HELLO WORLD"));
  EXPECT_EQ(moving.playbackMode, PlaybackMode::scrolling);
  EXPECT_FALSE(moving.fontSelection.usesMonospacedDigits);
  // The model still asks for blink, but a scrolling band gets no live effect.
  EXPECT_EQ(moving.liveTextEffect, TextEffect::none);
  // Without an independent offset the id's seed is not added.
  EXPECT_DOUBLE_EQ(moving.timestamp, 10);

  inputs.reduceMotion = true;
  // The clock band stood still and blinked above, so reduced motion alone removes its effect here.
  EXPECT_EQ(signFieldBandConfiguration(model, clock, inputs).liveTextEffect, TextEffect::none);
}

// The presentation's caption is left unset, so the band falls back to the main text instead of
// staying blank.
TEST_F(SignFieldBandTest, ACaptionBandWithoutACaptionShowsTheMainText) {
  SignFieldBandInputs inputs;
  inputs.presentation.main = QStringLiteral("OPEN");
  FrameBand caption;
  caption.id = QStringLiteral("caption");
  caption.role = QStringLiteral("caption");
  const BoardConfiguration band = signFieldBandConfiguration(model, caption, inputs);
  EXPECT_EQ(band.message, QStringLiteral("OPEN"));
  EXPECT_EQ(band.playbackMode, PlaybackMode::still);
}

}  // namespace
}  // namespace lumivane
