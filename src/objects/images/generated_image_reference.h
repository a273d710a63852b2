#pragma once

#include "objects/images/image_led_sampling.h"
#include "platform/json.h"

#include <QSizeF>

#include <cstdint>
#include <optional>
#include <string>

namespace lumivane {

// What a generated-image object of a document holds of its bitmap: the asset's key, its size,
// how it is sampled onto LED cells and, optionally, the exact cell grid. The pixels themselves
// live in a GeneratedImageAsset outside the document.
struct GeneratedImageReference {
  // The LED cells the image is quantised onto; without one the grid follows from the display
  // size and the LED pitch.
  struct PixelGrid {
    std::int64_t columns = 1;
    std::int64_t rows = 1;

    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
  };

  std::string assetID;  // empty: the object is not drawable
  std::int64_t pixelWidth = 0;
  std::int64_t pixelHeight = 0;
  double aspectRatio = 1;  // width over height
  ImageLEDSampling sampling = ImageLEDSampling::areaAverage;
  std::optional<PixelGrid> pixelGrid;

  // Keys read in the order "pixelWidth", "pixelHeight", "sampling", "assetID", "aspectRatio",
  // "pixelGrid"; the first failure ends reading. "assetID" and both sizes are required; a
  // missing "aspectRatio" is max(1, width) / max(1, height); "sampling" is nearest only for
  // "nearest" and never fails; "pixelGrid" needs "columns" and "rows". Integers may be written
  // as whole-number doubles. Other keys are ignored, and nothing is range-checked. Throws
  // DecodingError.
  static GeneratedImageReference fromJson(const Json& json);
  // "assetID", "pixelWidth", "pixelHeight", "aspectRatio", "sampling", then "pixelGrid" only
  // when present. Throws std::invalid_argument for an aspect ratio that is not finite: JSON
  // would store null, which reads back as another ratio.
  Json toJson() const;

  // The display size in pixels: the pixel size (each side at least 1) kept in proportion and
  // fitted into half the field each way (a half side below 1 or NaN counts as 1), times
  // `scale`, each side at least 1. The aspect ratio plays no part.
  QSizeF fittedSize(QSizeF field, double scale) const;

  friend bool operator==(const GeneratedImageReference&, const GeneratedImageReference&) = default;
};

}  // namespace lumivane
