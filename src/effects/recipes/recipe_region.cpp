#include "effects/recipes/recipe_region.h"

#include <cmath>

namespace lumivane {
namespace {

// Board points per board side, for measuring a region on the board; an unusable side is taken
// as 1 so the fit stays finite.
double unitFactor(double boardSidePoints) {
  return std::isfinite(boardSidePoints) && boardSidePoints > 0 ? boardSidePoints : 1;
}

}  // namespace

RecipeRect RecipeRect::standardized() const {
  RecipeRect rect = *this;
  if (rect.width < 0) {
    rect.x += rect.width;
    rect.width = -rect.width;
  }
  if (rect.height < 0) {
    rect.y += rect.height;
    rect.height = -rect.height;
  }
  return rect;
}

RecipeRegionPlacement RecipeRegion::fitted(const RecipeCanvas& canvas, double boardWidthPoints,
                                           double boardHeightPoints) const {
  // Measured standardised: a rect written with negative sides covers the same area, and its raw
  // sides would give a box of negative size placed outside the region.
  const RecipeRect region = rect.standardized();
  if (fit == RecipeFit::stretch) {
    return {rect, region, {region.width / canvas.width, region.height / canvas.height}};
  }
  const double ux = unitFactor(boardWidthPoints);
  const double uy = unitFactor(boardHeightPoints);
  const double sx = ux * region.width / canvas.width;
  const double sy = uy * region.height / canvas.height;
  // The comparisons are written so that a NaN side takes sx.
  const double side = fit == RecipeFit::contain ? (sx > sy ? sy : sx) : (sy >= sx ? sy : sx);

  const RecipeSize placedSize{canvas.width * side / ux, canvas.height * side / uy};
  const RecipeRect placed{region.x + (region.width - placedSize.width) / 2,
                          region.y + (region.height - placedSize.height) / 2, placedSize.width, placedSize.height};
  return {rect, placed, {side / ux, side / uy}};
}

}  // namespace lumivane
