/*
 * Picks and paints the flat colour behind the board, and separately a fixed dark panel. One
 * function decides the board colour and another paints it, doing nothing when no colour comes
 * back; the panel is three fills whose order matters, each blended over the last.
 */
#include "board_view/board_fill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace lumivane {
namespace {

bool fillsUnderEveryLook(BoardBackground::Kind kind) {
  using Kind = BoardBackground::Kind;
  switch (kind) {
    case Kind::black:
    case Kind::ambientNoise:
    case Kind::discoWall:
    case Kind::crossScan:
    case Kind::graphicEQ:
      return false;
    // A kind not listed above is filled under every look, so a new kind that should let the
    // backdrop through needs its own case.
    default:
      return true;
  }
}

constexpr double kVignetteInnerRadius = 80;
constexpr double kVignetteOuterRadius = 860;

}  // namespace

std::optional<QColor> ledBoardFillColor(const BoardBackground& background, MaterialStyle materialStyle) {
  if (materialStyle != MaterialStyle::classic && !fillsUnderEveryLook(background.kind)) return std::nullopt;
  const Float3 rgb = background.color();
  return QColor::fromRgbF(rgb[0], rgb[1], rgb[2], 1);
}

void paintLEDBoardFill(QPainter& painter, const QRectF& rect, const BoardBackground& background,
                       MaterialStyle materialStyle) {
  if (const auto color = ledBoardFillColor(background, materialStyle)) painter.fillRect(rect.normalized(), *color);
}

void paintLEDPanelBackground(QPainter& painter, const QRectF& rect) {
  const QRectF r = rect.normalized();
  painter.fillRect(r, QColor::fromRgbF(0.006f, 0.009f, 0.01f, 1));

  QLinearGradient sheen(r.topLeft(), r.bottomRight());
  sheen.setColorAt(0, QColor::fromRgbF(0.045f, 0.055f, 0.05f, 0.44f));
  sheen.setColorAt(0.5, QColor::fromRgbF(0, 0, 0, 0));
  sheen.setColorAt(1, QColor::fromRgbF(0.012f, 0.017f, 0.016f, 0.72f));
  painter.fillRect(r, sheen);

  QRadialGradient vignette(r.center(), kVignetteOuterRadius);
  // Stops are fractions of the outer radius: 80 / 860 is about 0.093. Inside that the centre stays
  // clear; past 860 the last stop's darkness carries on unchanged.
  vignette.setColorAt(kVignetteInnerRadius / kVignetteOuterRadius, QColor::fromRgbF(0, 0, 0, 0));
  vignette.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.56f));
  painter.fillRect(r, vignette);
}

}  // namespace lumivane
