/*
 * Checks the size limits of a recipe scene from two sides. The first test grows one count at a
 * time, to its bound and then one past it, and reads the text that the limit check returns. The
 * second enlarges a complete sample scene, hands it to the render adapter and then puts the live
 * scene's own queries to it. The two meet in the breach text, a name and a count joined by an
 * equals sign, which the adapter repeats in the detail of its error.
 */
#include "effects/recipes/recipe_scene_limits.h"

#include "effects/recipe_scene_fixtures.h"
#include "effects/recipes/recipe_render_adapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lumivane {
namespace {

using Limits = RecipeSceneLimits;

// Grows one part of a scene (or its live values) to `count` entries.
using Grow = std::function<void(RecipeScene&, RecipeSlotValues&, std::size_t count)>;

// The index keeps the names distinct. Slot values are stored by name, so a repeated name would
// overwrite an entry and leave the count short.
std::string numbered(const char* prefix, std::size_t i) { return prefix + std::to_string(i); }

TEST(LEDRecipeSceneLimitsTest, EachCountAtItsBoundAndOnePast) {
  const struct {
    const char* name;
    std::size_t bound;
    Grow grow;
  } cases[] = {
      {"regions", Limits::kMaxRegions, [](auto& scene, auto&, std::size_t n) { scene.regions.resize(n); }},
      {"primitives", Limits::kMaxPrimitives, [](auto& scene, auto&, std::size_t n) { scene.primitives.resize(n); }},
      // Keys count over all primitives together.
      {"keyframes", Limits::kMaxKeyframes,
       [](auto& scene, auto&, std::size_t n) {
         // The second primitive takes what the halving leaves over, so no key is lost when n is
         // odd: 5 becomes 2 and 3. Neither primitive alone holds all the keys, so a check made per
         // primitive would miss the breach.
         scene.primitives.resize(2);
         scene.primitives[0].keyframes.resize(n / 2);
         scene.primitives[1].keyframes.resize(n - n / 2);
       }},
      {"symbols", Limits::kMaxSymbolRows, [](auto& scene, auto&, std::size_t n) { scene.symbols.resize(n); }},
      {"stickers", Limits::kMaxStickerRows, [](auto& scene, auto&, std::size_t n) { scene.stickers.resize(n); }},
      {"slots", Limits::kMaxSlots,
       [](auto& scene, auto&, std::size_t n) {
         // Each entry is a copy with the same id, so the bound has to count entries and not
         // distinct ids.
         scene.recipeSlots.resize(n, {RecipeSlot::Text{"s", "", 1}});
       }},
      {"bindings", Limits::kMaxBindings, [](auto& scene, auto&, std::size_t n) { scene.bindings.resize(n); }},
      {"slotValues", Limits::kMaxSlotValues,
       [](auto& scene, auto&, std::size_t n) {
         for (std::size_t i = 0; i < n; ++i) scene.slotValues[numbered("v", i)] = RecipeSlotValue::number(1);
       }},
      {"liveSlotValues", Limits::kMaxSlotValues,
       [](auto&, auto& live, std::size_t n) {
         // Live values share the bound of the stored ones but are counted apart from them and
         // reported under their own name.
         for (std::size_t i = 0; i < n; ++i) live[numbered("v", i)] = RecipeSlotValue::number(1);
       }},
  };
  for (const auto& c : cases) {
    for (const std::size_t count : {c.bound, c.bound + 1}) {
      // A fresh scene for each count keeps the other parts small, so the first breach found can
      // only be the one under test.
      RecipeScene scene;
      RecipeSlotValues live;
      c.grow(scene, live, count);
      const std::optional<std::string> breach = Limits::firstBreach(scene, live);
      if (count == c.bound) {
        EXPECT_EQ(breach, std::nullopt) << c.name;
      } else {
        EXPECT_EQ(breach, std::string(c.name) + "=" + std::to_string(count)) << c.name;
      }
    }
  }
}

// A scene of 20,000 regions, each holding one primitive: the adapter refuses it before placing
// any of them, logs that once, and the renderer's queries answer without evaluating it.
TEST(LEDRecipeSceneLimitsTest, ASceneBeyondABoundIsRefusedWholeAndStaysStill) {
  RecipeLiveScene live = recipe_fixtures::sampleScene();
  RecipeScene& scene = live.contents.pack.scene;
  scene.stageEffect = StageEffect{};
  // This has to be a copy, because clearing the list destroys the element it comes from.
  const RecipePrimitive title = scene.primitives[0];
  scene.primitives.clear();
  for (std::size_t i = 0; i < 20000; ++i) {
    scene.regions.push_back({numbered("r", i), {0, 0, 1, 1}, RecipeFit::stretch});
  }
  RecipePrimitive banner = title;
  banner.id = RecipePrimitive::kBannerID;
  scene.primitives = {banner, title};
  ASSERT_TRUE(live.scene().bannerTextContent(live.slotValues));  // within the bounds it would have one
  live.clock = {0, 1000, 0};

  RecipeRenderAdapter adapter;
  // The second attempt shows that a refusal leaves nothing behind that would let the same scene
  // through later.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      adapter.makeSnapshot(live, live.slotValues, 1.0, 1, 200, 100, 1, 4, SymbolMotionPolicy::full);
      ADD_FAILURE() << "no failure";
    } catch (const ObjectRenderError& error) {
      EXPECT_EQ(error.kind(), ObjectRenderError::Kind::missingRecipeSource);
      // The regions of the sample scene were kept, so its 2 and the 20,000 added ones make 20002.
      EXPECT_EQ(error.detail(), "scene too large regions=20002");
    }
  }
  EXPECT_EQ(adapter.preparationCount(), 0);

  EXPECT_FALSE(live.keepsLimits());
  EXPECT_FALSE(live.isTimelineAnimating(1));
  EXPECT_FALSE(live.hasSymbolOrStickerMotion(1));
  EXPECT_FALSE(live.needsContinuousRedraw(1));
  EXPECT_EQ(live.bannerTextContent(), std::nullopt);
}

}  // namespace
}  // namespace lumivane
