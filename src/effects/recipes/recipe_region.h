#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <string>
#include <utility>

namespace lumivane {

// A point of a recipe's unit space (canvas units, or fractions of a fitted box).
struct RecipePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const RecipePoint&, const RecipePoint&) = default;
};

// A width and a height: a fraction of a fitted box per axis, or of the canvas.
struct RecipeSize {
  double width = 0;
  double height = 0;

  friend bool operator==(const RecipeSize&, const RecipeSize&) = default;
};

// A rectangle in canvas units, as written; its sides may be negative.
struct RecipeRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // The same rectangle with non-negative sides and the origin at its minimum corner.
  RecipeRect standardized() const;

  friend bool operator==(const RecipeRect&, const RecipeRect&) = default;
};

// The size of the unit space a recipe's region rects are written in.
struct RecipeCanvas {
  double width = 1;
  double height = 1;

  friend bool operator==(const RecipeCanvas&, const RecipeCanvas&) = default;
};

// How a primitive's box sits in its region: the largest square inside it, the smallest square
// around it, or the region itself.
enum class RecipeFit { contain, cover, stretch };

template <>
struct RawEnumCases<RecipeFit> {
  using E = RecipeFit;
  static constexpr std::array cases = {std::pair{E::contain, "contain"}, std::pair{E::cover, "cover"},
                                       std::pair{E::stretch, "stretch"}};
};

// Where a region puts its primitives on one board.
struct RecipeRegionPlacement {
  RecipeRect regionRect;      // the region's rect as stored
  RecipeRect placedRect;      // canvas units; measured on the rect standardised
  RecipeSize placedFraction;  // the placed size divided by the canvas size

  friend bool operator==(const RecipeRegionPlacement&, const RecipeRegionPlacement&) = default;
};

// A placement area of a recipe canvas.
struct RecipeRegion {
  std::string id;
  RecipeRect rect;
  RecipeFit fit = RecipeFit::contain;

  // The region placed on a board of `boardWidthPoints` × `boardHeightPoints`. `stretch` places
  // the rect itself; `contain` and `cover` place a box that is square in board points (side the
  // shorter or the longer of the region's sides on the board), centred in the rect. A board
  // axis that is 0, negative or not finite is measured as 1 point, so the fit stays finite.
  // Pure.
  RecipeRegionPlacement fitted(const RecipeCanvas& canvas, double boardWidthPoints, double boardHeightPoints) const;

  friend bool operator==(const RecipeRegion&, const RecipeRegion&) = default;
};

}  // namespace lumivane
