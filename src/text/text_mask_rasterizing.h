#pragma once

// Pixel lengths the three rasterisers share; used only by them.

#include <QPointF>

#include <cmath>
#include <cstdint>
#include <optional>

namespace lumivane::text_mask_detail {

// Blank pixels between a bitmap's edge and where its text is set: room for the trim border.
inline constexpr double kTextInsetPixels = 2;
// Where the horizontal rasterisers draw their single run.
inline const QPointF kHorizontalDrawPoint(kTextInsetPixels, kTextInsetPixels);
// Pixels added to the measured size around the text.
inline constexpr double kBitmapPaddingPixels = 2 * kTextInsetPixels;
inline constexpr double kMinBitmapSide = 2;

// A whole pixel count from a length computed in floating point; no value when it is not
// finite or beyond what a bitmap could hold.
inline std::optional<std::int64_t> pixelCount(double length) {
  if (!std::isfinite(length) || length < 0 || length > static_cast<double>(std::int64_t{1} << 40)) return std::nullopt;
  return static_cast<std::int64_t>(length);
}

}  // namespace lumivane::text_mask_detail
