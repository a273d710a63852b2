/*
 * Measures a scene and its live slot values against fixed bounds and names the first count that is
 * too large. It reads only container sizes, so the check stays cheap even for a huge scene.
 */
#include "effects/recipes/recipe_scene_limits.h"

#include <initializer_list>
#include <utility>

namespace lumivane {

std::optional<std::string> RecipeSceneLimits::firstBreach(const RecipeScene& scene,
                                                          const RecipeSlotValues& liveValues) {
  // The bound is on the sum: 20 primitives of 300 keyframes each make 6000 and breach 4096.
  std::size_t keyframes = 0;
  for (const RecipePrimitive& primitive : scene.primitives) keyframes += primitive.keyframes.size();
  const std::initializer_list<std::pair<const char*, std::pair<std::size_t, std::size_t>>> counts = {
      {"regions", {scene.regions.size(), kMaxRegions}},
      {"primitives", {scene.primitives.size(), kMaxPrimitives}},
      {"keyframes", {keyframes, kMaxKeyframes}},
      {"symbols", {scene.symbols.size(), kMaxSymbolRows}},
      {"stickers", {scene.stickers.size(), kMaxStickerRows}},
      {"slots", {scene.recipeSlots.size(), kMaxSlots}},
      {"bindings", {scene.bindings.size(), kMaxBindings}},
      {"slotValues", {scene.slotValues.size(), kMaxSlotValues}},
      {"liveSlotValues", {liveValues.size(), kMaxSlotValues}},
  };
  for (const auto& [name, count] : counts) {
    // A count equal to its bound passes. Table order decides which breach is reported.
    if (count.first > count.second) return std::string(name) + "=" + std::to_string(count.first);
  }
  return std::nullopt;
}

}  // namespace lumivane
