#pragma once

#include "effects/recipes/recipe_led_style.h"
#include "effects/recipes/recipe_primitive.h"

#include <string>
#include <vector>

namespace lumivane {

// A recipe scene at one clock position: the scene time, the rate and style after slot
// bindings, and every primitive's bound content and pose. Made by RecipeScene::evaluate.
struct RecipeEvaluation {
  struct Primitive {
    std::string id;
    std::string regionID;
    RecipePrimitive::Content content;  // a text content carries its bound text
    RecipeTransform transform;         // at the scene time, visible or not
    bool isVisible = false;            // appear start <= scene time <= appear end
    double appearStart = 0;            // scene seconds; a sticker's animation clock starts here

    friend bool operator==(const Primitive&, const Primitive&) = default;
  };

  double sceneTime = 0;     // scene seconds
  double playbackRate = 1;  // within 0.25...8
  double realDuration = 0;  // clock seconds one pass of the timeline takes: duration / rate
  RecipeLEDStyle ledStyle;
  std::vector<Primitive> primitives;  // one per scene primitive, in scene order

  friend bool operator==(const RecipeEvaluation&, const RecipeEvaluation&) = default;
};

}  // namespace lumivane
