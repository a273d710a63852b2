/*
 * Draws the tube as a stack of five strokes over each lit stretch of one outline. The outline and
 * the stack are built once per draw; NeonTubeLighting then names the segments lit at the elapsed
 * time, and the outline is trimmed to each of them. The strokes go down from widest to narrowest,
 * so the bright core lands on top of the haze.
 */
#include "board_view/neon_tube_chrome.h"

#include "board_view/chrome_blur.h"
#include "board_view/chrome_paths.h"
#include "board_view/frame_overlay_style.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace lumivane {
namespace {

constexpr double kCornerShare = 0.04;
constexpr double kStrokeMiterLimit = 10;

}  // namespace

// With unit 6 and glow radius 10 the widths are 10.8, 6.9, 6, 3.12 and 1.2, and the first two are
// blurred by 10 and 3.6.
std::array<NeonTubeChrome::Stroke, 5> NeonTubeChrome::strokes(double unit, double glowRadius) {
  return {{
      {1.8 * unit, 0.16, glowRadius, 0},
      {1.15 * unit, 0.40, 0.36 * glowRadius, 0},
      {unit, 0.80, 0, 0},
      {0.52 * unit, 0.95, 0, 0.38},
      {0.2 * unit, 1.00, 0, 0.72},
  }};
}

double NeonTubeChrome::cornerRadius(const QRectF& content, double scale) {
  const QRectF c = content.normalized();
  const double shortSide = std::min(c.width(), c.height());
  // At scale 1 a short side of 300 gives 12, one of 100 gives 4 and is raised to 8, and one of 10
  // is held to 5. The half-side limit comes last, so it wins over the minimum.
  return std::min(std::max(kCornerShare * shortSide, kMinCornerRadius * scale), 0.5 * shortSide);
}

QPainterPath NeonTubeChrome::tubePath(const QRectF& content, double scale) {
  return circularRoundedRect(content, cornerRadius(content, scale));
}

void NeonTubeChrome::draw(QPainter& painter, NeonTubeLighting::Style style, const QRectF& content,
                          const FrameColor& tint, double glowRadius, bool settled, double elapsed, double scale) {
  const QPainterPath tube = tubePath(content, scale);
  const auto stack = strokes(kUnit * scale, glowRadius);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const NeonTubeLighting::Segment& segment : NeonTubeLighting::segments(style, settled, elapsed)) {
    const QPainterPath stretch = trimmedPath(tube, segment.start, segment.end);
    if (stretch.isEmpty()) continue;
    for (const Stroke& stroke : stack) {
      // Each channel moves towards 1 by the whitening share: 0.5 at 0.38 becomes 0.69. Alpha stays
      // as it is.
      const FrameColor whitened{tint.r + (1 - tint.r) * stroke.whitening, tint.g + (1 - tint.g) * stroke.whitening,
                                tint.b + (1 - tint.b) * stroke.whitening, tint.a};
      QPen pen(paintColor(whitened, stroke.opacity * segment.level), stroke.width, Qt::SolidLine, Qt::FlatCap,
               Qt::RoundJoin);
      pen.setMiterLimit(kStrokeMiterLimit);
      const QRectF area = stretch.boundingRect().adjusted(-stroke.width, -stroke.width, stroke.width, stroke.width);
      drawBlurred(painter, area, stroke.blur, [&](QPainter& target) {
        target.setPen(pen);
        target.setBrush(Qt::NoBrush);
        target.drawPath(stretch);
      });
    }
  }
  painter.restore();
}

}  // namespace lumivane
