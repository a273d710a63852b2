/*
 * Checks the board configurations built for option tiles, preset tiles and saved signs, mostly
 * without drawing them. The fixture sets up a model and a look whose values differ from what the
 * tiles stand for, then compares a tile's configuration with a common one field by field. An exact
 * set of differing names is expected, so a field changed by mistake fails just as a missing change
 * does. The size tiles are also drawn on a headless GL device to measure how tall their text comes
 * out.
 */
#include "ui/thumbnails/sign_previews.h"

#include "content/saved_sign.h"
#include "model/look/sign_look.h"
#include "model/look/text_effect_parameters.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/fonts/pinned_fonts.h"
#include "render/cell_levels.h"
#include "support/headless_gl_test.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"
#include "ui/thumbnails/sign_thumbnail_size.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumivane {
namespace {

// Runs during static initialisation, before any test starts. The result is kept so that the tests
// that depend on particular fonts can stop at once if pinning failed.
const bool kFontsPinned = testing::pinTestFonts().ok;

using Fields = std::set<std::string>;

// The names of the configuration fields in which two previews differ. Covers every field a
// preview sets or could set by mistake.
Fields differingFields(const BoardConfiguration& a, const BoardConfiguration& b) {
  using C = BoardConfiguration;
  // Each entry pairs a name with a test for equality. A new configuration field has to be added
  // here by hand, or a tile that changes it will still seem to match.
  const std::vector<std::pair<std::string, std::function<bool(const C&, const C&)>>> fields = {
      {"message", [](const C& x, const C& y) { return x.message == y.message; }},
      {"materialStyle", [](const C& x, const C& y) { return x.materialStyle == y.materialStyle; }},
      {"boardTint", [](const C& x, const C& y) { return x.boardTint == y.boardTint; }},
      {"isRainbow", [](const C& x, const C& y) { return x.isRainbow == y.isRainbow; }},
      {"scrollSpeedMultiplier",
       [](const C& x, const C& y) { return x.scrollSpeedMultiplier == y.scrollSpeedMultiplier; }},
      {"playbackMode", [](const C& x, const C& y) { return x.playbackMode == y.playbackMode; }},
      {"scrollAxis", [](const C& x, const C& y) { return x.scrollAxis == y.scrollAxis; }},
      {"textScale", [](const C& x, const C& y) { return x.textScale == y.textScale; }},
      {"fontSelection", [](const C& x, const C& y) { return x.fontSelection == y.fontSelection; }},
      {"ledPitch", [](const C& x, const C& y) { return x.ledPitch == y.ledPitch; }},
      {"renderingScale", [](const C& x, const C& y) { return x.renderingScale == y.renderingScale; }},
      {"ambientFrameInterval", [](const C& x, const C& y) { return x.ambientFrameInterval == y.ambientFrameInterval; }},
      {"objectFrameInterval", [](const C& x, const C& y) { return x.objectFrameInterval == y.objectFrameInterval; }},
      {"timestamp", [](const C& x, const C& y) { return x.timestamp == y.timestamp; }},
      {"scrollTimestamp", [](const C& x, const C& y) { return x.scrollTimestamp == y.scrollTimestamp; }},
      {"liveTextEffect", [](const C& x, const C& y) { return x.liveTextEffect == y.liveTextEffect; }},
      {"textEffectUniform", [](const C& x, const C& y) { return x.textEffectUniform == y.textEffectUniform; }},
      {"textEffectNeedsClock", [](const C& x, const C& y) { return x.textEffectNeedsClock == y.textEffectNeedsClock; }},
      {"liveShaderClock", [](const C& x, const C& y) { return x.liveShaderClock == y.liveShaderClock; }},
      {"usesCapturedClock", [](const C& x, const C& y) { return x.usesCapturedClock == y.usesCapturedClock; }},
      {"isCameraSafe", [](const C& x, const C& y) { return x.isCameraSafe == y.isCameraSafe; }},
      {"isDisplayActive", [](const C& x, const C& y) { return x.isDisplayActive == y.isDisplayActive; }},
      {"allowsPortraitTate", [](const C& x, const C& y) { return x.allowsPortraitTate == y.allowsPortraitTate; }},
      {"tintScale", [](const C& x, const C& y) { return x.tintScale == y.tintScale; }},
      {"stageEffectDimFlashing",
       [](const C& x, const C& y) { return x.stageEffectDimFlashing == y.stageEffectDimFlashing; }},
      {"directLayout", [](const C& x, const C& y) { return x.directLayout == y.directLayout; }},
      {"directLevels", [](const C& x, const C& y) { return x.directLevels == y.directLevels; }},
      {"directCellTints", [](const C& x, const C& y) { return x.directCellTints == y.directCellTints; }},
      {"directSecondaryLevels",
       [](const C& x, const C& y) { return x.directSecondaryLevels == y.directSecondaryLevels; }},
      {"directSecondaryCellTints",
       [](const C& x, const C& y) { return x.directSecondaryCellTints == y.directSecondaryCellTints; }},
      {"secondaryTint", [](const C& x, const C& y) { return x.secondaryTint == y.secondaryTint; }},
  };
  Fields differing;
  for (const auto& [name, same] : fields) {
    // The functions answer whether the values are the same, so a name is recorded on false. Equal
    // configurations give an empty set.
    if (!same(a, b)) differing.insert(name);
  }
  return differing;
}

// Uses the real model, look and font store, kept apart from the user's own by placing the defaults
// file and the font directory under the test's path().
class SignPreviewsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The defaults come before the model and the look, which are built from them. The members are
    // declared in the same order, so the defaults are also destroyed after both.
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<SignModel>(*defaults_);
    look_ = std::make_unique<SignLook>(*defaults_);
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    fonts_ = std::make_unique<InstalledFonts>(options);
    // A sign unlike every tile's value, so each tile changes what it stands for.
    look_->setMaterialStyle(MaterialStyle::component);
    model_->assignColorMode(ColorMode::named(ColorMode::Kind::green));
    model_->assignPlaybackMode(PlaybackMode::scrolling);
    model_->assignScrollAxis(ScrollAxis::vertical);
    model_->setScrollSpeedMultiplier(3);
    model_->setTextScale(1.2);
  }

  // An option tile can be made from one enum value or effect choice, so callers pass just that in
  // braces. The time is kSeconds unless a test calls optionPreview itself.
  BoardConfiguration option(const OptionTile& tile, bool reduceMotion = false) const {
    return optionPreview(*model_, *look_, reduceMotion, true, tile, kSeconds);
  }
  // A tile that changes nothing: still is the common motion.
  BoardConfiguration common() const { return option(OptionTile{PlaybackMode::still}); }

  // Not zero, so a preview that carries the caller's time can be told from one that fixes its time
  // at 0.
  static constexpr double kSeconds = 7.25;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignLook> look_;
  std::unique_ptr<InstalledFonts> fonts_;
};

TEST_F(SignPreviewsTest, TheCommonValuesAreTheModelsColourAndSpeedInTheLooksMaterial) {
  const BoardConfiguration board = common();
  EXPECT_EQ(board.message, QStringLiteral("123"));
  EXPECT_EQ(board.materialStyle, MaterialStyle::component);
  EXPECT_EQ(board.boardTint, ColorMode::named(ColorMode::Kind::green).rgb());
  EXPECT_FALSE(board.isRainbow);
  // Speed, like the tint above, comes from the model. The model's vertical axis and its text scale
  // of 1.2 do not come through: the preview has the horizontal axis and a scale of 4.
  EXPECT_EQ(board.scrollSpeedMultiplier, 3);
  EXPECT_EQ(board.playbackMode, PlaybackMode::still);
  EXPECT_EQ(board.scrollAxis, ScrollAxis::horizontal);
  EXPECT_EQ(board.textScale, 4);
  EXPECT_EQ(board.fontSelection.fontId, QStringLiteral("mac-sidebar-preview"));
  EXPECT_FALSE(board.fontSelection.postScriptName);
  EXPECT_EQ(board.fontSelection.systemWeight, 400);
  EXPECT_TRUE(board.fontSelection.supportsVertical);
  EXPECT_EQ(board.ledPitch, 4);
  EXPECT_EQ(board.renderingScale, 1);
  EXPECT_EQ(board.ambientFrameInterval, 1.0 / 15);
  EXPECT_EQ(board.objectFrameInterval, 1.0 / 30);
  EXPECT_EQ(board.timestamp, kSeconds);
  EXPECT_FALSE(board.scrollTimestamp);
  // This is the value without a text effect; saved signs whose effect is dropped end up with the
  // same one.
  EXPECT_EQ(board.textEffectUniform, (Float4{1, 0, 0, 0}));
  EXPECT_FALSE(board.liveShaderClock);
  EXPECT_TRUE(board.isCameraSafe);
  EXPECT_TRUE(board.isDisplayActive);
  EXPECT_TRUE(board.stageEffectDimFlashing);
  EXPECT_FALSE(board.stageEffect);
  EXPECT_FALSE(board.directLayout);
}

// One row of the table below: a tile, and the exact set of fields in which its preview differs
// from the common one.
struct TileCase {
  const char* name;
  OptionTile tile;
  bool reduceMotion;
  Fields changed;
};

TEST_F(SignPreviewsTest, EachTileChangesOnlyItsOwnFields) {
  // Some sets are smaller than the tile suggests because the common preview already has the value.
  // Horizontal is the common axis, so that tile only starts scrolling, and the large size keeps
  // the common scale of 4 and changes just the pitch. Under reduce motion the effect tiles change
  // nothing, while the scrolling tile still scrolls.
  const std::vector<TileCase> cases = {
      {"LED shape", {MaterialStyle::classic}, false, {"materialStyle"}},
      {"colour", {ColorMode::named(ColorMode::Kind::blue)}, false, {"boardTint"}},
      {"rainbow colour", {ColorMode::named(ColorMode::Kind::rainbow)}, false, {"boardTint", "isRainbow"}},
      {"motion scrolling", {PlaybackMode::scrolling}, false, {"playbackMode"}},
      {"motion still", {PlaybackMode::still}, false, {}},
      {"direction vertical", {ScrollAxis::vertical}, false, {"playbackMode", "scrollAxis"}},
      {"direction horizontal", {ScrollAxis::horizontal}, false, {"playbackMode"}},
      {"size small", {TextSizePreset::small}, false, {"textScale", "ledPitch"}},
      {"size medium", {TextSizePreset::medium}, false, {"textScale", "ledPitch"}},
      {"size large", {TextSizePreset::large}, false, {"ledPitch"}},
      {"effect blink",
       {EffectChoice::text(TextEffect::blink)},
       false,
       {"liveTextEffect", "textEffectUniform", "textEffectNeedsClock"}},
      {"effect wave",
       {EffectChoice::text(TextEffect::wave)},
       false,
       {"liveTextEffect", "textEffectUniform", "textEffectNeedsClock"}},
      {"effect off", {EffectChoice::text(TextEffect::none)}, false, {}},
      {"effect blink, reduce motion", {EffectChoice::text(TextEffect::blink)}, true, {}},
      {"effect wave, reduce motion", {EffectChoice::text(TextEffect::wave)}, true, {}},
      {"motion scrolling, reduce motion", {PlaybackMode::scrolling}, true, {"playbackMode"}},
      {"time clock", {DynamicOverlayKind::clock}, false, {"message"}},
      {"time none", {DynamicOverlayKind::none}, false, {"message"}},
  };
  const BoardConfiguration reference = common();
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference is built without reduce motion, so a row that sets it also shows whether the
    // setting alone alters any listed field.
    EXPECT_EQ(differingFields(option(c.tile, c.reduceMotion), reference), c.changed);
  }
  // The table proves only that a field changed; these lines pin the values. Small and medium go
  // down from the common scale of 4, and large halves the common pitch of 4.
  EXPECT_EQ(option({TextSizePreset::small}).textScale, 1.5);
  EXPECT_EQ(option({TextSizePreset::medium}).textScale, 2.5);
  EXPECT_EQ(option({TextSizePreset::large}).ledPitch, 2);
  const BoardConfiguration blink = option({EffectChoice::text(TextEffect::blink)});
  EXPECT_EQ(blink.liveTextEffect, TextEffect::blink);
  EXPECT_TRUE(blink.textEffectNeedsClock);
  // The expected uniform is computed for kSeconds, so the preview must pass the caller's time on
  // to the effect.
  EXPECT_EQ(blink.textEffectUniform, textEffectShaderParameters(false, TextEffect::blink, kSeconds, Float3{0, 0, 0}));
}

// The samples are fixed strings, so a tile's text does not depend on the real time or on a running
// counter.
TEST(OverlaySampleTextTest, StandsForEachOverlayKind) {
  EXPECT_EQ(overlaySampleText(DynamicOverlayKind::clock), QStringLiteral("12:34"));
  EXPECT_EQ(overlaySampleText(DynamicOverlayKind::number), QStringLiteral("42"));
  EXPECT_EQ(overlaySampleText(DynamicOverlayKind::countdown), QStringLiteral("5:00"));
  EXPECT_EQ(overlaySampleText(DynamicOverlayKind::stopwatch), QStringLiteral("0:42"));
  EXPECT_EQ(overlaySampleText(DynamicOverlayKind::none), QString());
}

TEST_F(SignPreviewsTest, TheBallsTileDrawsFiveStillBallsWithTrailsOverTheText) {
  const BoardConfiguration balls = option({EffectChoice::bouncingBalls()});
  // Built at time 0, whereas option() passes 7.25. If the balls preview kept the caller's time,
  // "timestamp" would turn up among the differing fields.
  BoardConfiguration reference = optionPreview(*model_, *look_, false, true, {PlaybackMode::still}, 0);
  EXPECT_EQ(differingFields(balls, reference),
            (Fields{"directLayout", "directSecondaryLevels", "directSecondaryCellTints", "secondaryTint"}));
  EXPECT_EQ(balls.timestamp, 0);
  EXPECT_FALSE(balls.liveShaderClock);
  EXPECT_EQ(balls.message, QStringLiteral("123"));
  ASSERT_TRUE(balls.directLayout);
  EXPECT_EQ(balls.directLayout->columns, 35);
  EXPECT_EQ(balls.directLayout->rows, 14);
  EXPECT_EQ(balls.secondaryTint, (Float4{1, 1, 1, 1}));
  // The balls lie in the secondary layer, as flat arrays with one entry per cell, row after row:
  // 35 × 14 = 490. The primary levels and tints stay unset, which leaves the message to be drawn
  // as usual.
  ASSERT_TRUE(balls.directSecondaryLevels && balls.directSecondaryCellTints);
  ASSERT_EQ(balls.directSecondaryLevels->size(), 35u * 14u);
  ASSERT_EQ(balls.directSecondaryCellTints->size(), 35u * 14u);
  EXPECT_FALSE(balls.directLevels);
  EXPECT_FALSE(balls.directCellTints);

  // The first ball's centre (16.8, 16.8) lies in row 4, column 4: full level, first colour.
  const std::size_t centre = 4 * 35 + 4;
  // At the common pitch of 4, 16.8 / 4 = 4.2 falls in cell 4 on both axes, so the index is 4 × 35
  // + 4 = 144.
  EXPECT_EQ((*balls.directSecondaryLevels)[centre], 1.0);
  EXPECT_EQ((*balls.directSecondaryCellTints)[centre], 0x0133D9FFu);
  // Up and left behind it, its trail dots light fainter cells in its colour.
  const std::size_t trail = 2 * 35 + 2;
  // Index 72, two rows up and two columns left of the centre. The bounds ask for a level that is
  // visible but less than half of the ball's own.
  EXPECT_GT((*balls.directSecondaryLevels)[trail], 0.1);
  EXPECT_LT((*balls.directSecondaryLevels)[trail], 0.45);
  EXPECT_EQ((*balls.directSecondaryCellTints)[trail], 0x0133D9FFu);
  // Every palette colour is drawn; far from the balls nothing is.
  const std::set<CellTint> tints(balls.directSecondaryCellTints->begin(), balls.directSecondaryCellTints->end());
  EXPECT_EQ(tints.size(), 6u);  // five colours and "no tint"
  // The last cell of the grid, index 489 of 490, in the corner opposite the first ball.
  EXPECT_EQ((*balls.directSecondaryLevels)[13 * 35 + 34], 0.0);
  // The same preview with reduce motion on.
  EXPECT_EQ(differingFields(optionPreview(*model_, *look_, true, true, {EffectChoice::bouncingBalls()}, 3), balls),
            Fields{});
}

// The number of rows between the first and the last row holding a lit cell.
int litRowSpan(const testing::CellLevels& cells) {
  // The starting values stand for no lit row: first lies past the end and last before the
  // beginning, so a dark board returns 0.
  int first = cells.rows;
  int last = -1;
  for (int row = 0; row < cells.rows; ++row) {
    if (cells.litColumns(row).empty()) continue;
    first = std::min(first, row);
    last = row;
  }
  // Both ends count, so lit rows 3 to 7 give 5. Dark rows between them count too, which makes this
  // the height of the text and not the number of lit rows.
  return last < first ? 0 : last - first + 1;
}

// The size tiles' previews drawn on a headless GL device.
class SizeTilePreviewsTest : public testing::HeadlessGLTest<SignPreviewsTest> {
 protected:
  void SetUp() override {
    // The shared gate is marked before the base class sets up the GL device, so this is already
    // done when the first board is drawn.
    gpu::SubmissionGate::shared().markLaunched();
    HeadlessGLTest::SetUp();
  }
};

TEST_F(SizeTilePreviewsTest, TilesShowTextOfAtLeastFiveRowsGrowingWithTheSize) {
  // The row counts depend on the shapes of the glyphs, so the test is meaningful only with the
  // pinned fonts.
  ASSERT_TRUE(kFontsPinned);
  const double height = previewHeight(SignThumbnailSize::option);
  // A tile of the size section's three columns, and one as wide as a whole row of tiles.
  for (const double width : {80.0, 140.0}) {
    // Starts again for each width, as sizes are compared only within one width. The strict
    // comparison below relies on allCases listing the presets from the smallest to the largest.
    int previousRows = 0;
    for (const TextSizePreset preset : allCases<TextSizePreset>()) {
      SCOPED_TRACE(::testing::Message() << width << " points wide, " << label(preset).toStdString());
      const std::optional<testing::CellLevels> cells =
          testing::drawnCellLevels(device_, option({preset}), QSizeF(width, height));
      ASSERT_TRUE(cells);
      const int rows = litRowSpan(*cells);
      EXPECT_GE(rows, 5);
      EXPECT_GT(rows, previousRows);
      previousRows = rows;
    }
  }
}

TEST_F(SignPreviewsTest, PresetTilesShowTheTemplateTextInTheCommonValues) {
  const BoardConfiguration preset = presetPreview(QStringLiteral("OPEN"), *model_, *look_, true, kSeconds);
  // Both use kSeconds and the same model and look, so the template's text is the one listed field
  // that may differ.
  EXPECT_EQ(differingFields(preset, common()), Fields{"message"});
  EXPECT_EQ(preset.message, QStringLiteral("OPEN"));
}

TEST_F(SignPreviewsTest, SavedSignPreviews) {
  ASSERT_TRUE(kFontsPinned);
  // The values differ from those of the fixture's model and look, so a preview that took the
  // material, colour, speed or scale from there would be caught.
  SavedSign sign;
  sign.message = QStringLiteral("Hello");
  sign.materialStyle = MaterialStyle::classic;
  sign.colorMode = ColorMode::named(ColorMode::Kind::rainbow);
  sign.playbackMode = PlaybackMode::still;
  sign.scrollAxis = ScrollAxis::vertical;
  sign.scrollSpeedMultiplier = 2;
  sign.textScale = 2;
  sign.textEffect = TextEffect::fade;
  sign.fontId = QStringLiteral("system-heavy");

  // The fallback text "12:34" is passed although the sign has a message, which checks that "Hello"
  // wins over it.
  const BoardConfiguration still = savedSignPreview(sign, *fonts_, QStringLiteral("12:34"), false, false, 3);
  EXPECT_EQ(still.message, QStringLiteral("Hello"));
  EXPECT_EQ(still.materialStyle, MaterialStyle::classic);
  EXPECT_TRUE(still.isRainbow);
  EXPECT_EQ(still.playbackMode, PlaybackMode::still);
  EXPECT_EQ(still.scrollAxis, ScrollAxis::vertical);
  EXPECT_EQ(still.scrollSpeedMultiplier, 2);
  // The stored scale of 2 is not carried over as it is; the preview shows 2.5. The axis and the
  // speed do come through unchanged, even though the sign stands still.
  EXPECT_EQ(still.textScale, 2.5);
  EXPECT_EQ(still.ledPitch, 4);
  EXPECT_EQ(still.timestamp, 3);
  EXPECT_EQ(still.liveTextEffect, TextEffect::fade);
  EXPECT_TRUE(still.textEffectNeedsClock);
  EXPECT_EQ(still.textEffectUniform, textEffectShaderParameters(false, TextEffect::fade, 3, Float3{0, 0, 0}));
  EXPECT_EQ(still.ambientFrameInterval, 1.0 / 15);
  EXPECT_TRUE(still.isDisplayActive);

  // What applying the sign would show: a stored message longer than the board takes is cut.
  SavedSign overlong = sign;
  overlong.message = QString(100'000, QLatin1Char('W'));
  EXPECT_EQ(savedSignPreview(overlong, *fonts_, {}, false, false, 0).message,
            SignModel::normalizeMessage(overlong.message));
  // The comparison above would also hold if normalizing left the text whole. This bound shows that
  // the 100,000 characters were really cut.
  EXPECT_LT(savedSignPreview(overlong, *fonts_, {}, false, false, 0).message.size(), 1000);

  // The default heavy system font previews in the regular weight under its own identifier.
  EXPECT_EQ(still.fontSelection.fontId, QStringLiteral("mac-saved-preview"));
  // No named face is set, and the weight is 400 although the sign asks for "system-heavy".
  EXPECT_FALSE(still.fontSelection.postScriptName);
  EXPECT_EQ(still.fontSelection.systemWeight, 400);
  EXPECT_TRUE(still.fontSelection.supportsVertical);
  // So does a font that cannot be resolved.
  SavedSign unknownFont = sign;
  unknownFont.fontId = QStringLiteral("device:NoSuchFace-Bold");
  // Compares the whole selection, so the unknown name leaves no trace in the identifier or in the
  // face name.
  EXPECT_EQ(savedSignPreview(unknownFont, *fonts_, {}, false, false, 0).fontSelection, still.fontSelection);
  // A device font previews in that font.
  SavedSign deviceFont = sign;
  deviceFont.fontId = QStringLiteral("device:DejaVuSans-Bold");
  const FontSelection device = savedSignPreview(deviceFont, *fonts_, {}, false, false, 0).fontSelection;
  // The face name is the identifier without its "device:" prefix, while fontId keeps the prefix. A
  // face that could not be found would give the fallback selection and fail here.
  EXPECT_EQ(device.postScriptName, QStringLiteral("DejaVuSans-Bold"));
  EXPECT_EQ(device.fontId, deviceFont.fontId);

  // A scrolling sign, or reduce motion, previews without the effect.
  SavedSign scrolling = sign;
  scrolling.playbackMode = PlaybackMode::scrolling;
  // Both boards come from a sign with the fade effect, one with scrolling playback and one with
  // reduce motion, so either condition alone must remove it.
  for (const auto& board : {savedSignPreview(scrolling, *fonts_, {}, false, false, 3),
                            savedSignPreview(sign, *fonts_, {}, true, false, 3)}) {
    EXPECT_EQ(board.liveTextEffect, TextEffect::none);
    EXPECT_FALSE(board.textEffectNeedsClock);
    EXPECT_EQ(board.textEffectUniform, (Float4{1, 0, 0, 0}));
  }

  // An empty message shows the caller's fallback text for the overlay.
  SavedSign clock = sign;
  // Clearing the message is what brings the fallback into use. The caller chooses that text from
  // the overlay kind; here the clock's sample is passed and has to come back unchanged.
  clock.message.clear();
  clock.overlayKind = DynamicOverlayKind::clock;
  EXPECT_EQ(savedSignPreview(clock, *fonts_, overlaySampleText(clock.overlayKind), false, false, 0).message,
            QStringLiteral("12:34"));
}

}  // namespace
}  // namespace lumivane
