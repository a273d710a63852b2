/*
 * Checks how a stored recipe scene becomes values for one moment. evaluate() takes a clock
 * position and live slot values, and its result carries the scene time, the real duration and the
 * primitives with their bindings applied; transformAt() resolves one primitive's motion from a
 * scene time alone. The scenes are built in memory without regions, so the results depend on
 * timing, binding and clamping and not on a board.
 */
#include "effects/recipes/recipe_scene.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lumivane {
namespace {

RecipeKeyframe key(double t, double opacity, double x = 0.5) { return {t, {{x, 0.5}, 1, 0, opacity}}; }

RecipePrimitive textPrimitive(std::string id, QString text) {
  RecipePrimitive primitive;
  primitive.id = std::move(id);
  primitive.regionID = "main";
  RecipeTextContent content;
  content.text = std::move(text);
  primitive.content = content;
  return primitive;
}

// Scene time is position × rate, then wrapped or held: 3 × 2 = 6 wraps to 2 in a looping timeline
// of 4 and stops at 4 without the loop.
TEST(LEDRecipeEvaluationTest, SceneTimeFollowsRateLoopAndDuration) {
  struct Case {
    const char* name;
    double duration;
    bool loop;
    double rate;
    double position;
    double sceneTime;
  };
  const Case cases[] = {
      {"looping wraps", 4, true, 2, 3, 2},
      {"not looping holds at the end", 4, false, 2, 3, 4},
      {"position 0", 4, true, 2, 0, 0},
      {"negative position", 4, true, 2, -5, 0},
      {"zero duration", 0, true, 2, 3, 0},
      {"a bound rate of 20 plays at 8", 100, false, 20, 1, 8},
      {"a rate of 0.1 plays at 0.25", 100, false, 0.1, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecipeScene scene;
    scene.timeline = {c.duration, c.loop, 1};
    // evaluate() gets no slot values here, so the slot's default supplies the rate in place of the
    // timeline's stored 1. The slot's range of 0 to 100 lets 20 and 0.1 through, which leaves the
    // rate limits of 0.25 and 8 to act.
    scene.recipeSlots = {{RecipeSlot::Number{"rate", c.rate, 0, 100}}};
    scene.bindings = {{{"rate"}, RecipeBinding::TimelinePlaybackRate{}}};
    const RecipeEvaluation evaluation = scene.evaluate(c.position, {});
    EXPECT_DOUBLE_EQ(evaluation.sceneTime, c.sceneTime);
    // The divisor is the limited rate: a duration of 100 bound to rate 20 lasts 100 / 8 = 12.5,
    // not 5.
    EXPECT_DOUBLE_EQ(evaluation.realDuration, c.duration / evaluation.playbackRate);
  }
}

TEST(LEDRecipeEvaluationTest, OpacityIsInterpolatedBetweenSortedKeys) {
  RecipePrimitive primitive;
  // Out of order on purpose.
  primitive.keyframes = {key(4, 1.5), key(0, 0), key(2, 1)};
  struct Case {
    double time;
    double opacity;
  };
  // Only a blended opacity is capped at 1; the last key's own 1.5 is kept.
  const Case cases[] = {{-1, 0}, {0, 0}, {0.5, 0.25}, {2, 1}, {3, 1}, {4, 1.5}, {9, 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_DOUBLE_EQ(primitive.transformAt(c.time).opacity, c.opacity);
  }
}

// Sorting keys by time has to be stable, or either key at t = 1 could end up last and the held
// value would be arbitrary.
TEST(LEDRecipeEvaluationTest, KeysOfEqualTimeKeepTheirOrder) {
  RecipePrimitive primitive;
  primitive.keyframes = {key(1, 0.2, 0.1), key(1, 0.8, 0.9), key(0, 0, 0.5)};
  // After the last key: the later of the two keys at t = 1.
  const RecipeTransform after = primitive.transformAt(5);
  EXPECT_DOUBLE_EQ(after.position.x, 0.9);
  EXPECT_DOUBLE_EQ(after.opacity, 0.8);
}

TEST(LEDRecipeEvaluationTest, BaseTransformIsClampedAndWrapped) {
  RecipePrimitive primitive;
  // The scale of 20 is cut to 8, and 3π/2 loses a full turn to become −π/2.
  primitive.transform = {{0.25, 0.75}, 20, 3 * std::numbers::pi / 2, 0.4};
  const RecipeTransform transform = primitive.transformAt(1);
  EXPECT_DOUBLE_EQ(transform.position.x, 0.25);
  EXPECT_DOUBLE_EQ(transform.position.y, 0.75);
  EXPECT_DOUBLE_EQ(transform.scale, 8);
  EXPECT_NEAR(transform.rotation, -std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(transform.opacity, 0.4);

  // Pins the sign and not the lower limit itself, which may change without breaking this test.
  primitive.transform.scale = -1;
  EXPECT_GT(primitive.transformAt(1).scale, 0);
}

// At rate 1 without a loop, scene time equals the position. A hidden primitive keeps its entry
// with isVisible false, so at(0) works for all four positions.
TEST(LEDRecipeEvaluationTest, VisibilityIncludesBothEndsOfTheAppearSpan) {
  RecipeScene scene;
  scene.timeline = {10, false, 1};
  RecipePrimitive primitive = textPrimitive("t", "x");
  primitive.appear = {1, 2};
  scene.primitives = {primitive};
  for (const auto& [position, visible] : {std::pair{0.999, false}, {1.0, true}, {2.0, true}, {2.0001, false}}) {
    SCOPED_TRACE(position);
    const RecipeEvaluation evaluation = scene.evaluate(position, {});
    EXPECT_EQ(evaluation.primitives.at(0).isVisible, visible);
    EXPECT_EQ(evaluation.primitives.at(0).appearStart, 1);
  }
}

TEST(LEDRecipeEvaluationTest, EvaluationBindsTextOnlyOfTextPrimitives) {
  RecipeScene scene;
  scene.recipeSlots = {{RecipeSlot::Text{"name", "Default", 10}}};
  // One slot feeds both bindings. The one aimed at a symbol has no text to replace, so it must
  // leave that content as stored.
  scene.bindings = {{{"name"}, RecipeBinding::PrimitiveText{"title"}},
                    {{"name"}, RecipeBinding::PrimitiveText{"star"}}};
  RecipePrimitive star;
  star.id = "star";
  star.content = RecipeSymbolContent{"star", SymbolMotion::rotate, 3, {}, "star#abc"};
  scene.primitives = {textPrimitive("title", "Stored"), star};

  const RecipeEvaluation evaluation = scene.evaluate(0, {{"name", RecipeSlotValue::text("Ada")}});
  ASSERT_EQ(evaluation.primitives.size(), 2u);
  EXPECT_EQ(std::get<RecipeTextContent>(evaluation.primitives[0].content).text, "Ada");
  EXPECT_EQ(evaluation.primitives[1].content, star.content);
}

TEST(LEDRecipeEvaluationTest, BannerTextNeedsAStageEffectAndATextBanner) {
  RecipeScene scene;
  scene.recipeSlots = {{RecipeSlot::Text{"msg", "Hello", 20}}};
  scene.bindings = {{{"msg"}, RecipeBinding::PrimitiveText{"banner"}}};
  scene.primitives = {textPrimitive("banner", "Stored")};
  EXPECT_EQ(scene.bannerTextContent({}), std::nullopt);

  scene.stageEffect = StageEffect{};
  const std::optional<RecipeTextContent> banner = scene.bannerTextContent({{"msg", RecipeSlotValue::text("Live")}});
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->text, "Live");

  // The id and the binding stay as they were, so the content kind alone takes the banner away.
  scene.primitives[0].content = RecipeSymbolContent{};
  EXPECT_EQ(scene.bannerTextContent({}), std::nullopt);
}

}  // namespace
}  // namespace lumivane
