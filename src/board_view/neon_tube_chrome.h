#pragma once

#include "model/catalogs/frame_descriptor.h"
#include "render/board/neon_tube_lighting.h"

#include <QPainterPath>
#include <QRectF>

#include <array>

class QPainter;

namespace lumivane {

// How one lit stretch of a neon tube is drawn: a stack of strokes from a wide faint haze to a
// thin white-hot core.
struct NeonTubeChrome {
  struct Stroke {
    double width = 0;      // points
    double opacity = 0;    // 0...1
    double blur = 0;       // blur radius in points; 0 is sharp
    double whitening = 0;  // 0...1, how far the tint is mixed towards white

    friend bool operator==(const Stroke&, const Stroke&) = default;
  };

  static constexpr double kUnit = 6;                // stroke unit of the tube at scale 1
  static constexpr double kDefaultGlowRadius = 10;  // without a glow in the descriptor
  static constexpr double kMinCornerRadius = 8;     // at scale 1
  static constexpr double kSettledElapsedSeconds = 0.7;

  // The strokes in drawing order, outer haze first.
  static std::array<Stroke, 5> strokes(double unit, double glowRadius);

  // The corner radius of the tube around a content rectangle: 4 % of its short side, at least
  // `kMinCornerRadius × scale`, at most half the short side.
  static double cornerRadius(const QRectF& content, double scale);
  // The tube: the content rectangle's edge with circular corners, clockwise from the top edge.
  static QPainterPath tubePath(const QRectF& content, double scale);

  // Draws the tube along the content rectangle's edge as lit for `elapsed` seconds since its
  // ignition (or settled: fully lit). `tint` is the colour with its alpha as opacity;
  // `glowRadius` is the blur of the two outer strokes. Lengths are multiplied by `scale`.
  static void draw(QPainter& painter, NeonTubeLighting::Style style, const QRectF& content, const FrameColor& tint,
                   double glowRadius, bool settled, double elapsed, double scale);
};

}  // namespace lumivane
