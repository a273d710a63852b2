#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <string>
#include <utility>

namespace lumivane {

// A point of a recipe's unit space (canvas units, or fractions of a fitted box).
struct LEDRecipePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const LEDRecipePoint&, const LEDRecipePoint&) = default;
};

// A width and a height: a fraction of a fitted box per axis, or of the canvas.
struct LEDRecipeSize {
  double width = 0;
  double height = 0;

  friend bool operator==(const LEDRecipeSize&, const LEDRecipeSize&) = default;
};

// A rectangle in canvas units, as written; its sides may be negative.
struct LEDRecipeRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // The same rectangle with non-negative sides and the origin at its minimum corner.
  LEDRecipeRect standardized() const;

  friend bool operator==(const LEDRecipeRect&, const LEDRecipeRect&) = default;
};

// The size of the unit space a recipe's region rects are written in.
struct LEDRecipeCanvas {
  double width = 1;
  double height = 1;

  friend bool operator==(const LEDRecipeCanvas&, const LEDRecipeCanvas&) = default;
};

// How a primitive's box sits in its region: the largest square inside it, the smallest square
// around it, or the region itself.
enum class LEDRecipeFit { contain, cover, stretch };

template <>
struct RawEnumCases<LEDRecipeFit> {
  using E = LEDRecipeFit;
  static constexpr std::array cases = {std::pair{E::contain, "contain"}, std::pair{E::cover, "cover"},
                                       std::pair{E::stretch, "stretch"}};
};

// Where a region puts its primitives on one board.
struct LEDRecipeRegionPlacement {
  LEDRecipeRect regionRect;      // the region's rect as stored
  LEDRecipeRect placedRect;      // canvas units; measured on the rect standardised
  LEDRecipeSize placedFraction;  // the placed size divided by the canvas size

  friend bool operator==(const LEDRecipeRegionPlacement&, const LEDRecipeRegionPlacement&) = default;
};

// A placement area of a recipe canvas.
struct LEDRecipeRegion {
  std::string id;
  LEDRecipeRect rect;
  LEDRecipeFit fit = LEDRecipeFit::contain;

  // The region placed on a board of `boardWidthPoints` × `boardHeightPoints`. `stretch` places
  // the rect itself; `contain` and `cover` place a box that is square in board points (side the
  // shorter or the longer of the region's sides on the board), centred in the rect. A board
  // axis that is 0, negative or not finite is measured as 1 point, so the fit stays finite.
  // Pure.
  LEDRecipeRegionPlacement fitted(const LEDRecipeCanvas& canvas, double boardWidthPoints,
                                  double boardHeightPoints) const;

  friend bool operator==(const LEDRecipeRegion&, const LEDRecipeRegion&) = default;
};

}  // namespace lumivane
