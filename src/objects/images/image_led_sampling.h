#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <utility>

namespace lumivane {

// How a raster is sampled onto LED cells: one sample per cell, or the average of the cell's
// pixels. Generated images choose; every other raster is averaged.
enum class ImageLEDSampling { areaAverage, nearest };

template <>
struct RawEnumCases<ImageLEDSampling> {
  using E = ImageLEDSampling;
  static constexpr std::array cases = {std::pair{E::areaAverage, "areaAverage"}, std::pair{E::nearest, "nearest"}};
};

}  // namespace lumivane
