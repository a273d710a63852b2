/*
 * Reads the settings of an LED frame from JSON leniently: a field that yields no value keeps its
 * default, numbers are pulled into their ranges and an unknown mode becomes kModeNone. Input that
 * is not an object throws.
 */
#include "model/catalogs/cell_frame.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"

#include <algorithm>
#include <cstdint>

namespace lumivane {
namespace {

// Clamps in 64 bits before narrowing, so that 5000000000 becomes kMaxCells instead of wrapping in
// the cast to int.
int clampedCells(std::int64_t value, int minimum) {
  return static_cast<int>(std::clamp<std::int64_t>(value, minimum, CellFrame::kMaxCells));
}

}  // namespace

const CellFrame& CellFrame::none() {
  // Built once, on the first call; callers share the one object by reference.
  static const CellFrame value;
  return value;
}

bool CellFrame::isKnownMode(const QString& mode) {
  return std::any_of(kModes.begin(), kModes.end(), [&](QLatin1String known) { return mode == known; });
}

CellFrame CellFrame::fromJson(const Json& json) {
  using namespace json_reading;
  if (!json.is_object()) throw DecodingError::typeMismatch("LED frame expects an object");
  CellFrame frame;
  if (auto mode = optionalString(json, "mode")) {
    const QString m = QString::fromStdString(*mode);
    frame.mode = isKnownMode(m) ? m : QString(kModeNone);
  }
  // A thickness or glyph count of 0 or less becomes 1, while an inset may be 0.
  if (auto v = optionalInteger(json, "thicknessCells")) frame.thicknessCells = clampedCells(*v, 1);
  if (auto v = optionalInteger(json, "insetCells")) frame.insetCells = clampedCells(*v, 0);
  if (auto v = optionalString(json, "glyph")) frame.glyph = QString::fromStdString(*v);
  if (auto v = optionalInteger(json, "glyphCount")) frame.glyphCount = clampedCells(*v, 1);
  if (auto v = optionalNumber(json, "periodSeconds")) frame.periodSeconds = std::clamp(*v, 2.0, 4.0);
  if (auto v = optionalNumber(json, "tintScale")) frame.tintScale = std::clamp(*v, 0.0, 1.0);
  if (auto v = optionalNumber(json, "innerTintScale")) frame.innerTintScale = std::clamp(*v, 0.0, 1.0);
  if (auto v = optionalNumber(json, "alpha")) frame.alpha = std::clamp(*v, 0.0, 1.0);
  // Kept as written: unlike the mode, it is not checked against a list of known values here.
  if (auto v = optionalString(json, "direction")) frame.direction = QString::fromStdString(*v);
  if (auto v = optionalBool(json, "useMessageTint")) frame.useMessageTint = *v;
  return frame;
}

}  // namespace lumivane
