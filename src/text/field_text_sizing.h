#pragma once

// How text is sized to a board field, shared by the fitted and the vertical rasteriser: the
// margin kept inside the field and the share of it one line (or one vertical cell) takes per
// unit of the sign's text scale. Lengths are field points; margins scale with the pixel scale.

#include <algorithm>

namespace lumivane::text_mask_detail {

inline constexpr double kFieldMarginFraction = 0.04;
inline constexpr double kMinFieldMargin = 8;
inline constexpr double kMaxFieldMargin = 18;
inline constexpr double kTextSizePerTextScale = 0.25;
inline constexpr double kMinTextSizeFactor = 0.1;
inline constexpr double kMaxTextSizeFactor = 1;

// The margin on each side of a field side `length` long.
inline double fieldMargin(double length, double pixelScale) {
  return std::min(std::max(kFieldMarginFraction * length, kMinFieldMargin * pixelScale), kMaxFieldMargin * pixelScale);
}

// The share of the available length a line or cell takes at a text scale.
inline double textSizeFactor(double textScale) {
  return std::clamp(kTextSizePerTextScale * textScale, kMinTextSizeFactor, kMaxTextSizeFactor);
}

}  // namespace lumivane::text_mask_detail
