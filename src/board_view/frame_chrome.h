#pragma once

#include "board_view/frame_overlay_style.h"
#include "model/catalogs/frame_descriptor.h"
#include "render/board/frame_layout.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace lumivane {

// The chrome a frame's overlay id names, painted over the stage: brackets, clips, lamps, glows,
// a pedestal, a price-tag border or a neon tube. Each painter is a small fixed drawing defined
// by the layout's two rectangles (B, the stage, and C, the board); lengths are multiplied by the
// scale unless noted. The geometry functions are pure; `draw` paints.
struct FrameChrome {
  struct Dot {
    QRectF rect;  // the dot is the ellipse in it
    FrameColor color;
  };
  struct PickupClip {
    QPainterPath outer;
    QPainterPath inner;
  };
  struct GlowRing {
    QPainterPath path;
    double opacity = 0;
    double lineWidth = 0;
  };

  static constexpr double kEdgeGlowDefaultRadius = 18;

  // The rainbow colour of a hue phase: hue fract(phase), saturation 0.82, brightness 1, opaque.
  static FrameColor rainbowTint(double phase);
  // The colour of the tint-following painters: the rainbow of the phase, or the style's tint.
  static FrameColor tint(const FrameOverlayStyle& style, double huePhase);

  // The strip below the board across the whole stage, at least one point high.
  static QRectF stripBelowBoard(const FrameLayout& layout);

  // Four open corner brackets 14 in from the board's edges with arms 28 long; none when the
  // board is too small to keep the arms apart.
  static std::optional<QPainterPath> safeBracketsPath(const FrameLayout& layout, double scale);
  // A dark clip above the board's top edge, centred on the stage, with a light slot in it.
  static PickupClip pickupClip(const FrameLayout& layout, double scale);
  // Three status lamps centred in the strip below the board, left to right.
  static std::array<Dot, 3> kioskStatusDots(const FrameLayout& layout, double scale);
  // A green lamp near the right end of the strip below the board; none when the strip is too low.
  static std::optional<QRectF> powerDotRect(const FrameLayout& layout, double scale);
  static QRectF photoSlotRect(const FrameLayout& layout, double scale);
  // Six rings round the board, inner first, spread over the glow radius (already scaled).
  static std::vector<GlowRing> glowRings(const FrameLayout& layout, double glowRadius);
  static QPainterPath windowClingPath(const FrameLayout& layout, double scale);
  // A rounded clip shape above the board's top edge.
  static QPainterPath clipBezierPath(const FrameLayout& layout, double scale);
  // A trapezoid foot along the bottom of the stage.
  static QPainterPath pedestalPath(const FrameLayout& layout, double scale);
  static QPainterPath priceTagPath(const FrameLayout& layout, double scale);

  // Paints the chrome of `overlayId` (matched exactly); any other id, or none, paints nothing.
  // `descriptor` gives the glow radius; the neon painters read `time` (seconds since ignition).
  static void draw(QPainter& painter, const std::optional<QString>& overlayId, const FrameLayout& layout,
                   const FrameDescriptor* descriptor, const FrameOverlayStyle& style, double scale, double huePhase,
                   double time);

  static void drawSafeBrackets(QPainter& painter, const FrameLayout& layout, double scale);
  static void drawClipBezier(QPainter& painter, const FrameLayout& layout, double scale);
};

}  // namespace lumivane
