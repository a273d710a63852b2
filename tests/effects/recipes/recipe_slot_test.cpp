/*
 * Tests how slots and bindings turn values into what a scene shows. Slots supply defaults and
 * judge live values, and the scene merges these with its stored values into one map. Bindings then
 * look up their slot in such a map to set a playback rate, an LED style or a primitive's text. The
 * binding tests pass hand-made maps, so they do not depend on the merge. Which binding wins
 * differs by target: the last usable one for rate and style, the first usable one for text.
 */
#include "effects/recipes/recipe_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

using Value = RecipeSlotValue;
const RecipeColorMode kRed = RecipeColorMode::named(RecipeColorMode::Kind::red);
const RecipeColorMode kBlue = RecipeColorMode::named(RecipeColorMode::Kind::blue);

RecipeSlot textSlot(std::string id, QString defaultValue, qsizetype maxLength) {
  return {RecipeSlot::Text{std::move(id), std::move(defaultValue), maxLength}};
}
RecipeSlot numberSlot(std::string id, double defaultValue, double min, double max) {
  return {RecipeSlot::Number{std::move(id), defaultValue, min, max}};
}
RecipeBinding binding(std::string slotID, RecipeBinding::Target target) {
  return {{std::move(slotID)}, std::move(target)};
}

TEST(LEDRecipeSlotTest, AcceptsOnlyValuesWithinTheSlotsRules) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // "👩‍👩‍👧" is five code points and one character; "é" written as e and a combining accent is one.
  const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
  const QString decomposed = QString::fromUtf8("e\xCC\x81");
  struct Case {
    const char* name;
    RecipeSlot slot;
    Value value;
    bool accepted;
  };
  // Bounds are inclusive, and only finite numbers pass, even where the range itself is infinite.
  // Text is measured in visible characters: "ab" and the family emoji take 10 UTF-16 units in a
  // QString but count as 3, which just fits. For colours and looks the option list alone decides,
  // so an empty list refuses even the slot's own default.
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
      {"a listed colour", {RecipeSlot::Color{"c", kRed, {kBlue, kRed}}}, Value::color(kRed), true},
      {"an unlisted colour", {RecipeSlot::Color{"c", kRed, {kBlue}}}, Value::color(kRed), false},
      {"a colour with no options", {RecipeSlot::Color{"c", kRed, {}}}, Value::color(kRed), false},
      {"a custom colour matches by its RGB",
       {RecipeSlot::Color{"c", kRed, {RecipeColorMode::custom({1, 2, 3})}}},
       Value::color(RecipeColorMode::custom({1, 2, 3})),
       true},
      {"a listed look",
       {RecipeSlot::Look{"l", MaterialStyle::classic, {MaterialStyle::nixie}}},
       Value::look(MaterialStyle::nixie),
       true},
      {"a look with no options",
       {RecipeSlot::Look{"l", MaterialStyle::classic, {}}},
       Value::look(MaterialStyle::classic),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.slot.accepts(c.value), c.accepted);
  }
}

TEST(LEDRecipeSlotTest, ResolvesDefaultsThenSceneValuesThenAcceptedLiveValues) {
  RecipeScene scene;
  scene.recipeSlots = {numberSlot("speed", 1, 0, 2), textSlot("title", "Hi", 5),
                       // A later slot of the same id gives the default; the first one judges.
                       numberSlot("speed", 1.5, 0, 10)};
  // The stored title outranks the default "Hi", while "extra" belongs to no slot and so has no
  // rule that could admit a live value.
  scene.slotValues = {{"title", Value::text("Stored")}, {"extra", Value::number(7)}};

  // The result is compared as a whole map, so "ghost", which has neither a slot nor a stored
  // value, must be absent and not merely ignored. "Live" has 4 of the 5 characters allowed and
  // replaces the stored title.
  const RecipeSlotValues resolved = scene.resolvedSlotValues({{"speed", Value::number(3)},
                                                              {"title", Value::text("Live")},
                                                              {"extra", Value::number(9)},
                                                              {"ghost", Value::number(1)}});
  const RecipeSlotValues expected = {
      {"speed", Value::number(1.5)},  // 3 is past the first slot's max
      {"title", Value::text("Live")},
      {"extra", Value::number(7)},  // a stored value of no slot stays; the live one is dropped
  };
  EXPECT_EQ(resolved, expected);
  // The value 2 lies exactly on the first slot's upper bound, so it is accepted and replaces the
  // default of 1.5.
  EXPECT_EQ(scene.resolvedSlotValues({{"speed", Value::number(2)}}).at("speed"), Value::number(2));
}

TEST(LEDRecipeSlotTest, PlaybackRateTakesTheLastNumberBindingAndIsClamped) {
  RecipeScene scene;
  scene.timeline.playbackRate = 1.5;
  const RecipeBinding::Target rate = RecipeBinding::TimelinePlaybackRate{};
  // All four bindings aim at the same rate. The last two offer a text and no value at all, so both
  // are passed over and "b" decides, although it is not the last in the list.
  scene.bindings = {binding("a", rate), binding("b", rate), binding("text", rate), binding("missing", rate)};
  struct Case {
    double a;
    double b;
    double expected;
  };
  // The rate is held between 0.25 and 8. Clamping comes after the choice: with b at 100 the result
  // is 8, and with b at -1 it is 0.25; an extreme b never hands the choice back to a, which stays
  // at 2.
  const Case cases[] = {{2, 4, 4}, {2, 100, 8}, {2, 0, 0.25}, {2, -1, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    const RecipeSlotValues values = {{"a", Value::number(c.a)}, {"b", Value::number(c.b)}, {"text", Value::text("x")}};
    EXPECT_EQ(scene.effectivePlaybackRate(values), c.expected);
  }
  // With no values bound, the timeline's own rate is used, and the same clamp applies to it: 0.01
  // becomes 0.25 below.
  EXPECT_EQ(scene.effectivePlaybackRate({}), 1.5);
  scene.timeline.playbackRate = 0.01;
  EXPECT_EQ(scene.effectivePlaybackRate({}), 0.25);
}

TEST(LEDRecipeSlotTest, BoundStyleTakesTheLastApplicableLookAndColour) {
  RecipeScene scene;
  // No binding touches the pitch, so finding it unchanged shows that the bound style starts from
  // the scene's own.
  scene.ledStyle.ledPitch = 6;
  scene.bindings = {binding("look1", RecipeBinding::SceneLook{}), binding("look2", RecipeBinding::SceneLook{}),
                    binding("color", RecipeBinding::SceneColor{}),
                    // The wrong kind for its target: skipped, the earlier colour stays.
                    binding("look1", RecipeBinding::SceneColor{})};
  const RecipeLEDStyle style = scene.boundLEDStyle({{"look1", Value::look(MaterialStyle::heart)},
                                                    {"look2", Value::look(MaterialStyle::star)},
                                                    {"color", Value::color(kBlue)}});
  EXPECT_EQ(style.look, MaterialStyle::star);
  EXPECT_EQ(style.color, kBlue);
  EXPECT_EQ(style.ledPitch, 6);
}

TEST(LEDRecipeSlotTest, PrimitiveTextTakesTheFirstBindingWhoseSlotHoldsText) {
  RecipeScene scene;
  const RecipeBinding::Target title = RecipeBinding::PrimitiveText{"title"};
  // The first binding belongs to another primitive and the second finds a number, so both are
  // skipped. Of the two that remain, the earlier one wins.
  scene.bindings = {binding("other", RecipeBinding::PrimitiveText{"other"}), binding("number", title),
                    binding("first", title), binding("second", title)};
  RecipeTextContent content;
  content.text = "Stored";
  content.fontSize = 0.3;
  content.tint = ColorMode::named(ColorMode::Kind::pink);

  const RecipeTextContent bound = scene.boundTextContent("title", content,
                                                         {{"other", Value::text("no")},
                                                          {"number", Value::number(1)},
                                                          {"first", Value::text("First")},
                                                          {"second", Value::text("Second")}});
  // Comparing the whole content shows that only the text is replaced, while font size and tint
  // stay as stored.
  RecipeTextContent expected = content;
  expected.text = "First";
  EXPECT_EQ(bound, expected);
  EXPECT_EQ(scene.boundTextContent("title", content, {}), content);
}

}  // namespace
}  // namespace lumivane
