/*
 * Checks how slot values are accepted, merged and applied to a recipe scene. A value first has to
 * satisfy its slot; the scene then merges defaults, stored values and accepted live values into
 * one map, and bindings carry entries of such a map to the playback rate, the LED style or a
 * primitive's text. The binding tests pass their maps in directly, so they do not depend on the
 * merge. Which binding wins differs by target: the last usable one for rate and style, the first
 * for text.
 */
#include "effects/led_recipe_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

using Value = LEDRecipeSlotValue;
const LEDColorMode kRed = LEDColorMode::named(LEDColorMode::Kind::red);
const LEDColorMode kBlue = LEDColorMode::named(LEDColorMode::Kind::blue);

// The outer braces build the slot around its one alternative; the same holds for the number slot
// below.
LEDRecipeSlot textSlot(std::string id, QString defaultValue, qsizetype maxLength) {
  return {LEDRecipeSlot::Text{std::move(id), std::move(defaultValue), maxLength}};
}
LEDRecipeSlot numberSlot(std::string id, double defaultValue, double min, double max) {
  return {LEDRecipeSlot::Number{std::move(id), defaultValue, min, max}};
}
LEDRecipeBinding binding(std::string slotID, LEDRecipeBinding::Target target) {
  return {{std::move(slotID)}, std::move(target)};
}

// Text length is counted in characters as a reader sees them. "ab" plus the family emoji is 7 code
// points and 10 UTF-16 units, yet it is 3 characters and fits a limit of 3, so a check on the
// string's size would wrongly refuse it.
TEST(LEDRecipeSlotTest, AcceptsOnlyValuesWithinTheSlotsRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // "👩‍👩‍👧" is five code points and one character; "é" written as e and a combining accent is one.
  const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
  const QString decomposed = QString::fromUtf8("e\xCC\x81");
  struct Case {
    const char* name;
    LEDRecipeSlot slot;
    Value value;
    bool accepted;
  };
  // Two rules are easy to miss. Infinity lies within infinite bounds and is still refused, so a
  // number must be finite as well as in range. A colour or look must be in the list of options,
  // and the slot's default is no exception: with an empty list even the default is refused.
  const Case cases[] = {
      {"text at its limit", textSlot("t", "", 3), Value::text("abc"), true},
      {"text one past its limit", textSlot("t", "", 3), Value::text("abcd"), false},
      {"an emoji sequence is one character", textSlot("t", "", 3), Value::text("ab" + family), true},
      {"a combining sequence is one character", textSlot("t", "", 1), Value::text(decomposed), true},
      {"a number for a text slot", textSlot("t", "", 3), Value::number(1), false},
      {"number at the upper bound", numberSlot("n", 1, 0, 2), Value::number(2), true},
      {"number past the upper bound", numberSlot("n", 1, 0, 2), Value::number(3), false},
      {"number at the lower bound", numberSlot("n", 1, 0, 2), Value::number(0), true},
      {"NaN", numberSlot("n", 1, -INFINITY, INFINITY), Value::number(nan), false},
      {"infinity within infinite bounds", numberSlot("n", 1, -INFINITY, INFINITY), Value::number(INFINITY), false},
      {"a listed colour", {LEDRecipeSlot::Color{"c", kRed, {kBlue, kRed}}}, Value::color(kRed), true},
      {"an unlisted colour", {LEDRecipeSlot::Color{"c", kRed, {kBlue}}}, Value::color(kRed), false},
      {"a colour with no options", {LEDRecipeSlot::Color{"c", kRed, {}}}, Value::color(kRed), false},
      {"a custom colour matches by its RGB",
       {LEDRecipeSlot::Color{"c", kRed, {LEDColorMode::custom({1, 2, 3})}}},
       Value::color(LEDColorMode::custom({1, 2, 3})),
       true},
      {"a listed look",
       {LEDRecipeSlot::Look{"l", LEDMaterialStyle::classic, {LEDMaterialStyle::nixie}}},
       Value::look(LEDMaterialStyle::nixie),
       true},
      {"a look with no options",
       {LEDRecipeSlot::Look{"l", LEDMaterialStyle::classic, {}}},
       Value::look(LEDMaterialStyle::classic),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.slot.accepts(c.value), c.accepted);
  }
}

TEST(LEDRecipeSlotTest, ResolvesDefaultsThenSceneValuesThenAcceptedLiveValues) {
  LEDRecipeScene scene;
  // The two "speed" slots disagree on purpose. A live 3 would fit the later range of 0 to 10 but
  // fails the first one's 0 to 2, so the result falls back to the default, which the later slot
  // has set to 1.5.
  scene.recipeSlots = {numberSlot("speed", 1, 0, 2), textSlot("title", "Hi", 5),
                       // A later slot of the same id gives the default; the first one judges.
                       numberSlot("speed", 1.5, 0, 10)};
  scene.slotValues = {{"title", Value::text("Stored")}, {"extra", Value::number(7)}};

  // "ghost" has neither a slot nor a stored value, so it must be absent from the result. Comparing
  // whole maps below catches it if it slips through.
  const LEDRecipeSlotValues resolved = scene.resolvedSlotValues({{"speed", Value::number(3)},
                                                                 {"title", Value::text("Live")},
                                                                 {"extra", Value::number(9)},
                                                                 {"ghost", Value::number(1)}});
  const LEDRecipeSlotValues expected = {
      {"speed", Value::number(1.5)},  // 3 is past the first slot's max
      {"title", Value::text("Live")},
      {"extra", Value::number(7)},  // a stored value of no slot stays; the live one is dropped
  };
  EXPECT_EQ(resolved, expected);
  // 2 is exactly the first slot's upper bound, so it is accepted and replaces the default of 1.5.
  EXPECT_EQ(scene.resolvedSlotValues({{"speed", Value::number(2)}}).at("speed"), Value::number(2));
}

TEST(LEDRecipeSlotTest, PlaybackRateTakesTheLastNumberBindingAndIsClamped) {
  LEDRecipeScene scene;
  scene.timeline.playbackRate = 1.5;
  const LEDRecipeBinding::Target rate = LEDRecipeBinding::TimelinePlaybackRate{};
  // The last two bindings cannot supply a number: "text" holds a string and "missing" has no
  // value. They are passed over, which leaves "b" as the last one that counts.
  scene.bindings = {binding("a", rate), binding("b", rate), binding("text", rate), binding("missing", rate)};
  struct Case {
    double a;
    double b;
    double expected;
  };
  // The result is held between 0.25 and 8. An out-of-range "b" is clamped and does not hand the
  // choice back to "a": with 2 and 100 the rate is 8, not 2.
  const Case cases[] = {{2, 4, 4}, {2, 100, 8}, {2, 0, 0.25}, {2, -1, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    const LEDRecipeSlotValues values = {
        {"a", Value::number(c.a)}, {"b", Value::number(c.b)}, {"text", Value::text("x")}};
    EXPECT_EQ(scene.effectivePlaybackRate(values), c.expected);
  }
  // With no values no binding applies and the scene's own rate stands. That rate is clamped as
  // well, which is why 0.01 becomes 0.25 below.
  EXPECT_EQ(scene.effectivePlaybackRate({}), 1.5);
  scene.timeline.playbackRate = 0.01;
  EXPECT_EQ(scene.effectivePlaybackRate({}), 0.25);
}

TEST(LEDRecipeSlotTest, BoundStyleTakesTheLastApplicableLookAndColour) {
  LEDRecipeScene scene;
  scene.ledStyle.ledPitch = 6;
  // Two looks compete and the later one wins, giving star over heart. The final binding offers a
  // look where a colour is wanted; if it cleared or reset the colour instead of being skipped,
  // blue would be lost.
  scene.bindings = {binding("look1", LEDRecipeBinding::SceneLook{}), binding("look2", LEDRecipeBinding::SceneLook{}),
                    binding("color", LEDRecipeBinding::SceneColor{}),
                    // The wrong kind for its target: skipped, the earlier colour stays.
                    binding("look1", LEDRecipeBinding::SceneColor{})};
  const LEDRecipeLEDStyle style = scene.boundLEDStyle({{"look1", Value::look(LEDMaterialStyle::heart)},
                                                       {"look2", Value::look(LEDMaterialStyle::star)},
                                                       {"color", Value::color(kBlue)}});
  EXPECT_EQ(style.look, LEDMaterialStyle::star);
  EXPECT_EQ(style.color, kBlue);
  // No binding touches the pitch, so it must come through from the scene's stored style.
  EXPECT_EQ(style.ledPitch, 6);
}

TEST(LEDRecipeSlotTest, PrimitiveTextTakesTheFirstBindingWhoseSlotHoldsText) {
  LEDRecipeScene scene;
  const LEDRecipeBinding::Target title = LEDRecipeBinding::PrimitiveText{"title"};
  // The first binding belongs to another primitive and the second one's slot holds a number, so
  // both are passed over. Of the two that remain the earlier wins, the opposite of the rule for
  // rate and style.
  scene.bindings = {binding("other", LEDRecipeBinding::PrimitiveText{"other"}), binding("number", title),
                    binding("first", title), binding("second", title)};
  LEDRecipeTextContent content;
  content.text = "Stored";
  // Size and tint are set to show that a binding replaces the text and leaves the rest of the
  // content alone.
  content.fontSize = 0.3;
  content.tint = DanmakuColorMode::named(DanmakuColorMode::Kind::pink);

  const LEDRecipeTextContent bound = scene.boundTextContent("title", content,
                                                            {{"other", Value::text("no")},
                                                             {"number", Value::number(1)},
                                                             {"first", Value::text("First")},
                                                             {"second", Value::text("Second")}});
  LEDRecipeTextContent expected = content;
  expected.text = "First";
  EXPECT_EQ(bound, expected);
  // Without any slot values the stored content comes back unchanged, including its own text.
  EXPECT_EQ(scene.boundTextContent("title", content, {}), content);
}

}  // namespace
}  // namespace lumivane
