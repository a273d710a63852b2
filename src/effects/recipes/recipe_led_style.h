#pragma once

#include "model/look/board_background.h"
#include "model/look/material_style.h"
#include "model/look/recipe_color_mode.h"
#include "model/sign/sign_enums.h"

namespace lumivane {

// The LED look of a recipe scene. Slot bindings may replace `look` and `color`; the other
// fields travel with the evaluation unread.
struct RecipeLEDStyle {
  MaterialStyle look = MaterialStyle::classic;
  RecipeColorMode color;
  BoardBackground boardBackground;
  TextEffect textEffect = TextEffect::none;
  double ledPitch = 0;  // points
  StageAspect stageAspect = StageAspect::device;
  bool hidesIdlePackages = false;

  friend bool operator==(const RecipeLEDStyle&, const RecipeLEDStyle&) = default;
};

}  // namespace lumivane
