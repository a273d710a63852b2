/*
 * Converts the description of a generated image to and from JSON and works out how large the image
 * appears in a field. Pixel sizes are kept as read, zero and negative ones included; the
 * calculations that divide by them raise them to 1 first.
 */
#include "objects/images/generated_image_reference.h"

#include "model/json/json_reading.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lumivane {
namespace {

// The larger of 1 and `value`, a NaN counting as below 1.
double atLeastOne(double value) { return value >= 1 ? value : 1; }

}  // namespace

GeneratedImageReference GeneratedImageReference::fromJson(const Json& json) {
  using namespace json_reading;
  GeneratedImageReference reference;
  reference.pixelWidth = requiredValue(optionalInteger(json, "pixelWidth"), "pixelWidth");
  reference.pixelHeight = requiredValue(optionalInteger(json, "pixelHeight"), "pixelHeight");
  // Lenient by design: an unknown or mistyped mode samples by area, like a missing one.
  const Json* sampling = member(json, "sampling");
  reference.sampling = sampling != nullptr && sampling->is_string() && sampling->get<std::string>() == "nearest"
                           ? ImageLEDSampling::nearest
                           : ImageLEDSampling::areaAverage;
  reference.assetID = requiredValue(optionalString(json, "assetID"), "assetID");
  // A stored ratio wins even when it disagrees with the pixel sizes. Otherwise 1920 x 1080 gives
  // about 1.78, and 640 x 0 gives 640 / 1.
  reference.aspectRatio = optionalNumber(json, "aspectRatio")
                              .value_or(static_cast<double>(std::max<std::int64_t>(1, reference.pixelWidth)) /
                                        static_cast<double>(std::max<std::int64_t>(1, reference.pixelHeight)));
  // The grid is optional, but once present it needs both counts.
  if (const Json* grid = member(json, "pixelGrid")) {
    PixelGrid pixelGrid;
    pixelGrid.columns = requiredValue(optionalInteger(*grid, "columns"), "columns");
    pixelGrid.rows = requiredValue(optionalInteger(*grid, "rows"), "rows");
    reference.pixelGrid = pixelGrid;
  }
  return reference;
}

Json GeneratedImageReference::toJson() const {
  // JSON has no form for NaN or infinity, so the value is refused before anything is built.
  if (!std::isfinite(aspectRatio)) throw std::invalid_argument("a generated image's aspect ratio must be finite");
  Json json = Json::object();
  json["assetID"] = assetID;
  json["pixelWidth"] = pixelWidth;
  json["pixelHeight"] = pixelHeight;
  json["aspectRatio"] = aspectRatio;
  json["sampling"] = rawValueJson(sampling);
  if (pixelGrid) json["pixelGrid"] = Json{{"columns", pixelGrid->columns}, {"rows", pixelGrid->rows}};
  return json;
}

// Fits the image into half the field each way, keeping its pixel proportions; `aspectRatio` plays
// no part. A 1000 x 500 image in a 400 x 300 field gets s = min(0.2, 0.3) = 0.2, so 200 x 100 at
// scale 1.
QSizeF GeneratedImageReference::fittedSize(QSizeF field, double scale) const {
  const double halfWidth = atLeastOne(field.width() / 2);
  const double halfHeight = atLeastOne(field.height() / 2);
  const auto width = static_cast<double>(std::max<std::int64_t>(1, pixelWidth));
  const auto height = static_cast<double>(std::max<std::int64_t>(1, pixelHeight));
  const double s = std::min(halfWidth / width, halfHeight / height);
  // The floor applies to each side alone, so a very thin image loses its proportions: 1000 x 2 in
  // that field gives 200 x 1, not 200 x 0.4.
  return {atLeastOne(scale * s * width), atLeastOne(scale * s * height)};
}

}  // namespace lumivane
