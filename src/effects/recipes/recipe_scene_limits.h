#pragma once

#include "effects/recipes/recipe_scene.h"
#include "effects/recipes/recipe_slot.h"

#include <cstddef>
#include <optional>
#include <string>

namespace lumivane {

// How large a recipe scene may grow and still be drawn. Every frame evaluates the scene whole
// (each primitive's keys sorted, its region, row and bindings looked up by name), so a scene's
// cost per frame grows with these counts and, for the lookups, with their products. Recipes
// hold tens of each; a scene beyond any bound is refused whole instead of drawn slowly.
struct RecipeSceneLimits {
  static constexpr std::size_t kMaxRegions = 256;
  static constexpr std::size_t kMaxPrimitives = 256;
  static constexpr std::size_t kMaxKeyframes = 4096;  // of all primitives together
  static constexpr std::size_t kMaxSymbolRows = 256;
  static constexpr std::size_t kMaxStickerRows = 256;
  static constexpr std::size_t kMaxSlots = 256;
  static constexpr std::size_t kMaxBindings = 256;
  static constexpr std::size_t kMaxSlotValues = 256;  // stored with the scene, and live ones apart

  // The first count of `scene` (with the live values `liveValues`) beyond its bound, as
  // "regions=20000"; none when the scene keeps every bound. Linear in the scene's size.
  static std::optional<std::string> firstBreach(const RecipeScene& scene, const RecipeSlotValues& liveValues);
};

}  // namespace lumivane
