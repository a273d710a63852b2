/*
 * Decides, without a widget, which layer shows the chrome, what hue and time it takes, where
 * mirrored rectangles land and how the border is stroked. A 3D frame gets the default, empty plan.
 * A capture time gives one painted picture with its hue and time fixed; without one the plan is
 * live, with the tube overlay for tube styles and the painted canvas for the rest.
 */
#include "board_view/frame_stage_plan.h"

#include "board_view/chrome_paths.h"
#include "render/board/neon_tube_lighting.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

constexpr double kHueCyclesPerSecond = 0.12;

}  // namespace

QRectF FrameFieldGeometry::placed(const QRectF& rect) const {
  const QRectF r = rect.normalized();
  if (!isMirrored) return r;
  const QRectF b = layout.bounds.normalized();
  // The old right edge becomes the new left edge: in bounds from 0 to 100, a rectangle from 10 to
  // 30 starts at 0 + 100 - 30 = 70 and ends at 90.
  return {b.left() + b.right() - r.right(), r.top(), r.width(), r.height()};
}

bool overlayCyclesHue(const std::optional<QString>& overlayId) {
  if (!overlayId) return false;
  return *overlayId == QLatin1String("neonTube") || *overlayId == QLatin1String("agedNeonTube") ||
         *overlayId == QLatin1String("edgeGlow") || *overlayId == QLatin1String("priceTagBorder");
}

double frameStageHuePhase(double secondsSinceReferenceDate) {
  // For example, 10 seconds give 1.2 cycles and so a phase of 0.2.
  const double x = kHueCyclesPerSecond * secondsSinceReferenceDate;
  return static_cast<float>(x - std::trunc(x));
}

FrameChromePlan frameChromePlan(const FrameStageInputs& in) {
  using Kind = FrameChromePlan::Kind;
  FrameChromePlan plan;
  if (in.descriptor.is3D) return plan;
  const bool rainbowMoves = in.overlayStyle.isRainbow && !in.reduceMotion;
  const bool hasTube = NeonTubeLighting::style(in.descriptor.overlay) != NeonTubeLighting::Style::none;
  if (in.captureTime) {
    // One still picture, the tube included, as it looks at the capture time.
    plan.kind = Kind::painted;
    plan.huePhase = rainbowMoves ? frameStageHuePhase(*in.captureTime) : 0;
    plan.time = in.reduceMotion ? kFrameChromeRestingTime : *in.captureTime;
    return plan;
  }
  plan.kind = hasTube ? Kind::neonTube : Kind::painted;
  plan.time = kFrameChromeRestingTime;
  plan.cyclesHue = rainbowMoves && overlayCyclesHue(in.descriptor.overlay);
  plan.reduceMotion = plan.cyclesHue ? false : in.reduceMotion;
  return plan;
}

std::optional<FrameBorderShape> frameBorderShape(const FrameDescriptor& descriptor, const FrameLayout& layout) {
  if (!descriptor.border) return std::nullopt;
  const FrameBorder& border = *descriptor.border;
  // Written as a negated comparison so that a NaN width is refused as well.
  if (border.rgba.empty() || !(border.width > 0)) return std::nullopt;
  // Stroked inside: the centre line runs half a width in, its corners as much tighter.
  const double half = border.width / 2;
  // With width 4 and corner radius 10 the centre line lies 2 in with radius 8, which puts the
  // stroke's outer edge on the content edge.
  const QRectF centre = layout.contentRect.normalized().adjusted(half, half, -half, -half);
  FrameBorderShape shape;
  if (border.cornerRadius > 0) {
    shape.path = continuousRoundedRect(centre, std::max(border.cornerRadius - half, 0.0));
  } else {
    shape.path.addRect(centre);
  }
  shape.width = border.width;
  shape.color = FrameColor::fromRgba(border.rgba);
  return shape;
}

}  // namespace lumivane
