/*
 * Paints one overlay, chosen by its id, around or over a frame's content rectangle. The draw entry
 * point looks the id up in a table and calls the matching painter with the inputs bundled
 * together. The painters take paths and rectangles from geometry functions that touch no QPainter,
 * then stroke or fill them; neon tubes and the blurred shadow are handed to their own modules.
 * Most sizes are multiples of the scale, some with a minimum so that thin lines stay visible.
 */
#include "board_view/frame_chrome.h"

#include "board_view/chrome_blur.h"
#include "board_view/chrome_paths.h"
#include "board_view/neon_tube_chrome.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace lumivane {
namespace {

constexpr double kStrokeMiterLimit = 10;
// The weakest channel of a rainbow colour is therefore 1 - 0.82 = 0.18.
constexpr double kRainbowSaturation = 0.82;

constexpr FrameColor kLampGreen{0.2, 0.85, 0.35, 1};
constexpr FrameColor kLampAmber{0.95, 0.75, 0.15, 1};
constexpr FrameColor kLampSlate{0.35, 0.45, 0.55, 1};
constexpr FrameColor kCandleColor{1.0, 0.72, 0.32, 1};

constexpr FrameColor grey(double v, double opacity = 1) { return {v, v, v, opacity}; }

// The miter limit is set explicitly because QPen's own default is lower.
QPen chromePen(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap,
               Qt::PenJoinStyle join = Qt::MiterJoin) {
  QPen pen(color, width, Qt::SolidLine, cap, join);
  pen.setMiterLimit(kStrokeMiterLimit);
  return pen;
}

void strokePath(QPainter& painter, const QPainterPath& path, const QPen& pen) {
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void fillPath(QPainter& painter, const QPainterPath& path, const QColor& color) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(path);
}

// Covers both a null descriptor and one without a glow. The result is unscaled; callers multiply
// it by the scale.
double glowRadiusOf(const FrameDescriptor* descriptor, double fallback) {
  return descriptor && descriptor->glow ? descriptor->glow->radius : fallback;
}

// Holds references to the caller's objects, so it must not outlive the draw call that builds it.
// The descriptor may be null.
struct PaintInputs {
  const FrameLayout& layout;
  const FrameDescriptor* descriptor;
  const FrameOverlayStyle& style;
  double scale;
  double huePhase;
  double time;
};

// Rings are stroked from the innermost outwards, and where the translucent strokes overlap their
// colour builds up.
void drawGlowRings(QPainter& painter, const PaintInputs& in, const FrameColor& color) {
  const double radius = in.scale * glowRadiusOf(in.descriptor, FrameChrome::kEdgeGlowDefaultRadius);
  for (const FrameChrome::GlowRing& ring : FrameChrome::glowRings(in.layout, radius)) {
    strokePath(painter, ring.path, chromePen(paintColor(color, ring.opacity), ring.lineWidth));
  }
}

// Serves both neon ids, which is why the id is passed on to select the lighting. The glow radius
// goes in already scaled, alongside the scale itself.
void drawNeon(QPainter& painter, const PaintInputs& in, const QString& overlayId) {
  NeonTubeChrome::draw(
      painter, NeonTubeLighting::style(overlayId), in.layout.contentRect, FrameChrome::tint(in.style, in.huePhase),
      in.scale * glowRadiusOf(in.descriptor, NeonTubeChrome::kDefaultGlowRadius), false, in.time, in.scale);
}

using Painter = void (*)(QPainter&, const PaintInputs&, const QString&);

// Searched from the top with exact comparison, so a new overlay needs an entry here under an id of
// its own. The lambdas must stay without captures to convert to plain function pointers.
const std::pair<QLatin1String, Painter> kPainters[] = {
    {QLatin1String("safeBrackets"),
     [](QPainter& p, const PaintInputs& in, const QString&) { FrameChrome::drawSafeBrackets(p, in.layout, in.scale); }},
    {QLatin1String("pickupClipOptional"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       const FrameChrome::PickupClip clip = FrameChrome::pickupClip(in.layout, in.scale);
       fillPath(p, clip.outer, paintColor(grey(0.12)));
       fillPath(p, clip.inner, paintColor(grey(0.85)));
     }},
    {QLatin1String("kioskStatusDots"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       for (const FrameChrome::Dot& dot : FrameChrome::kioskStatusDots(in.layout, in.scale)) {
         QPainterPath ellipse;
         ellipse.addEllipse(dot.rect);
         fillPath(p, ellipse, paintColor(dot.color));
       }
     }},
    {QLatin1String("powerDot"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       if (const auto rect = FrameChrome::powerDotRect(in.layout, in.scale)) {
         QPainterPath ellipse;
         ellipse.addEllipse(*rect);
         fillPath(p, ellipse, paintColor(kLampGreen));
       }
     }},
    {QLatin1String("photoSlot"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       QPainterPath slot;
       slot.addRect(FrameChrome::photoSlotRect(in.layout, in.scale));
       strokePath(p, slot, chromePen(paintColor({0.92, 0.88, 0.78, 1}, 0.85), std::max(in.scale, 1.0)));
     }},
    {QLatin1String("neonTube"), drawNeon},
    {QLatin1String("agedNeonTube"), drawNeon},
    {QLatin1String("edgeGlow"), [](QPainter& p, const PaintInputs& in,
                                   const QString&) { drawGlowRings(p, in, FrameChrome::tint(in.style, in.huePhase)); }},
    {QLatin1String("candleGlow"),
     [](QPainter& p, const PaintInputs& in, const QString&) { drawGlowRings(p, in, kCandleColor); }},
    {QLatin1String("windowCling"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       const QPainterPath cling = FrameChrome::windowClingPath(in.layout, in.scale);
       const QPen pen = chromePen(paintColor(grey(0), 0.16), std::max(in.scale, 1.0));
       // The stroke reaches half its width beyond the path; a full width on each side makes the
       // area hold all of it, as the shadow layer requires.
       const QRectF area = cling.boundingRect().adjusted(-pen.widthF(), -pen.widthF(), pen.widthF(), pen.widthF());
       // The lambda runs twice, once into the shadow layer and once on the real painter, so it
       // must paint the same thing each time.
       drawWithDropShadow(p, area, paintColor(grey(0), 0.42), 18 * in.scale, QPointF(0, 8 * in.scale),
                          [&](QPainter& target) { strokePath(target, cling, pen); });
     }},
    {QLatin1String("clipBezier"),
     [](QPainter& p, const PaintInputs& in, const QString&) { FrameChrome::drawClipBezier(p, in.layout, in.scale); }},
    {QLatin1String("aBoardPedestal"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       fillPath(p, FrameChrome::pedestalPath(in.layout, in.scale), paintColor({0.16, 0.16, 0.18, 1}));
     }},
    {QLatin1String("priceTagBorder"),
     [](QPainter& p, const PaintInputs& in, const QString&) {
       // The stroke is centred on the content's edge, so 5 × scale of it covers the content and
       // the rest lies outside.
       strokePath(p, FrameChrome::priceTagPath(in.layout, in.scale),
                  chromePen(paintColor(FrameChrome::tint(in.style, in.huePhase)), 10 * in.scale));
     }},
};

}  // namespace

// Converts a hue to RGB at full value and fixed saturation. Only the fraction of the phase counts,
// so 1.25 and -0.75 give the same colour. For 0.25 the sector is 1.5, hence index 1 and f = 0.5,
// which yields {0.59, 1, 0.18}.
FrameColor FrameChrome::rainbowTint(double phase) {
  const double hue = phase - std::floor(phase);
  const double sector = hue * 6;
  // A tiny negative phase can round the hue up to exactly 1, giving sector 6; the remainder brings
  // it back to 0.
  const int index = static_cast<int>(std::floor(sector)) % 6;
  const double f = sector - std::floor(sector);
  const double s = kRainbowSaturation;
  const double p = 1 - s;
  const double q = 1 - s * f;
  const double t = 1 - s * (1 - f);
  switch (index) {
    case 0:
      return {1, t, p, 1};
    case 1:
      return {q, 1, p, 1};
    case 2:
      return {p, 1, t, 1};
    case 3:
      return {p, q, 1, 1};
    case 4:
      return {t, p, 1, 1};
    default:
      return {1, p, q, 1};
  }
}

// A rainbow style ignores its own tint.
FrameColor FrameChrome::tint(const FrameOverlayStyle& style, double huePhase) {
  return style.isRainbow ? rainbowTint(huePhase) : style.tint;
}

// Spans the full width of the bounds, not just the content's. The height is at least 1 even when
// the content reaches or passes the bottom, so sizes derived from it stay positive.
QRectF FrameChrome::stripBelowBoard(const FrameLayout& layout) {
  const QRectF b = layout.bounds.normalized();
  const QRectF c = layout.contentRect.normalized();
  return {b.left(), c.bottom(), b.width(), std::max(b.bottom() - c.bottom(), 1.0)};
}

std::optional<QPainterPath> FrameChrome::safeBracketsPath(const FrameLayout& layout, double scale) {
  const QRectF r = layout.contentRect.normalized().adjusted(14 * scale, 14 * scale, -14 * scale, -14 * scale);
  const double arm = 28 * scale;
  // Both sides must leave a gap between facing arms. With the 14 inset and 28 arms at scale 1,
  // content 84 wide leaves exactly 56 and gets no brackets, while 85 does.
  if (!(r.width() > 2 * arm && r.height() > 2 * arm)) return std::nullopt;
  QPainterPath path;
  auto bracket = [&](QPointF from, QPointF corner, QPointF to) {
    path.moveTo(from);
    path.lineTo(corner);
    path.lineTo(to);
  };
  bracket({r.left(), r.top() + arm}, r.topLeft(), {r.left() + arm, r.top()});
  bracket({r.right() - arm, r.top()}, r.topRight(), {r.right(), r.top() + arm});
  bracket({r.left(), r.bottom() - arm}, r.bottomLeft(), {r.left() + arm, r.bottom()});
  bracket({r.right() - arm, r.bottom()}, r.bottomRight(), {r.right(), r.bottom() - arm});
  return path;
}

FrameChrome::PickupClip FrameChrome::pickupClip(const FrameLayout& layout, double scale) {
  const QRectF b = layout.bounds.normalized();
  const QRectF c = layout.contentRect.normalized();
  const double w = std::min(72 * scale, 0.18 * b.width());
  const double h = 18 * scale;
  // The clip's lower edge sits 8 × scale above the content, unless that would bring it closer than
  // 10 × scale to the top of the bounds. At scale 1 with bounds from 0, content at 60 puts it at
  // 34 to 52; content at 20 leaves it at 10 to 28, overlapping the content.
  const QRectF outer(b.center().x() - w / 2, std::max(b.top() + 10 * scale, c.top() - h - 8 * scale), w, h);
  PickupClip clip;
  clip.outer = continuousRoundedRect(outer, 3 * scale);
  clip.inner.addRect(outer.adjusted(6 * scale, 5 * scale, -6 * scale, -5 * scale));
  return clip;
}

std::array<FrameChrome::Dot, 3> FrameChrome::kioskStatusDots(const FrameLayout& layout, double scale) {
  const QRectF strip = stripBelowBoard(layout);
  const double d = std::min(0.22 * strip.height(), 10 * scale);
  // Dots start 3.2 diameters apart, so the row is 2 × 3.2 + 1 = 7.4 diameters wide, and half of
  // that centres it.
  const double x0 = strip.center().x() - 3.7 * d;
  const double y0 = strip.center().y() - d / 2;
  const FrameColor colors[] = {kLampGreen, kLampAmber, kLampSlate};
  std::array<Dot, 3> dots;
  for (int i = 0; i < 3; ++i) dots[i] = {QRectF(x0 + 3.2 * d * i, y0, d, d), colors[i]};
  return dots;
}

// Gives nothing when the strip is 4 × scale high or less. The dot keeps 16 × scale from the right
// edge and is centred vertically.
std::optional<QRectF> FrameChrome::powerDotRect(const FrameLayout& layout, double scale) {
  const QRectF strip = stripBelowBoard(layout);
  if (!(strip.height() > 4 * scale)) return std::nullopt;
  const double d = std::min(0.18 * strip.height(), 7 * scale);
  return QRectF(strip.right() - d - 16 * scale, strip.center().y() - d / 2, d, d);
}

QRectF FrameChrome::photoSlotRect(const FrameLayout& layout, double scale) {
  return layout.contentRect.normalized().adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale);
}

std::vector<FrameChrome::GlowRing> FrameChrome::glowRings(const FrameLayout& layout, double glowRadius) {
  constexpr int kRings = 6;
  constexpr double kRingCornerRadius = 6;  // not scaled
  const QRectF c = layout.contentRect.normalized();
  std::vector<GlowRing> rings;
  for (int i = 1; i <= kRings; ++i) {
    // Rings are spaced evenly up to the full radius. For a radius of 24 they lie 4, 8 and so on to
    // 24 outside the content, with widths growing from the minimum of 2 to 10.8.
    const double d = glowRadius * i / kRings;
    // Dividing by 7 rather than by the ring count keeps the outermost ring visible: opacity falls
    // from 0.24 to 0.04, not to 0.
    rings.push_back({continuousRoundedRect(c.adjusted(-d, -d, d, d), kRingCornerRadius), 0.28 * (1 - i / 7.0),
                     std::max(0.45 * d, 2.0)});
  }
  return rings;
}

QPainterPath FrameChrome::windowClingPath(const FrameLayout& layout, double scale) {
  const double inset = 10 * scale;
  return continuousRoundedRect(layout.bounds.normalized().adjusted(inset, inset, -inset, -inset), 4 * scale);
}

QPainterPath FrameChrome::clipBezierPath(const FrameLayout& layout, double scale) {
  const QRectF b = layout.bounds.normalized();
  const QRectF c = layout.contentRect.normalized();
  const double w = std::min(88 * scale, 0.22 * b.width());
  const double h = 22 * scale;
  const double x = b.center().x() - w / 2;
  // Normally 55% of the height stands above the content's top edge and the rest overlaps it. Too
  // little headroom pushes the clip down, so it overlaps more.
  const double y = std::max(b.top() + 8 * scale, c.top() - 0.55 * h);
  QPainterPath path;
  path.moveTo(x + 0.12 * w, y + h);
  // Four quadratic curves form the rounded sides and the dome; the flat base runs between 12% and
  // 88% of the width.
  path.quadTo(x, y + h, x, y + 0.45 * h);
  path.quadTo(x, y, x + 0.5 * w, y);
  path.quadTo(x + w, y, x + w, y + 0.45 * h);
  path.quadTo(x + w, y + h, x + 0.88 * w, y + h);
  path.lineTo(x + 0.12 * w, y + h);
  path.closeSubpath();
  return path;
}

// A trapezoid that widens downwards: in bounds 500 wide the top edge is inset by 40 on each side
// and the bottom edge by 28.
QPainterPath FrameChrome::pedestalPath(const FrameLayout& layout, double scale) {
  const QRectF b = layout.bounds.normalized();
  const double bottom = b.bottom() - 4 * scale;
  const double top = bottom - 8 * scale;
  const double k = 0.08 * b.width();  // a share of the width, not scaled
  QPainterPath path;
  path.moveTo(b.left() + k, top);
  path.lineTo(b.right() - k, top);
  path.lineTo(b.right() - 0.7 * k, bottom);
  path.lineTo(b.left() + 0.7 * k, bottom);
  path.closeSubpath();
  return path;
}

QPainterPath FrameChrome::priceTagPath(const FrameLayout& layout, double scale) {
  return continuousRoundedRect(layout.contentRect, 4 * scale);
}

// Saves and restores the painter itself, so it can also be called outside the table. Square caps
// lengthen each arm's free end by half the pen width.
void FrameChrome::drawSafeBrackets(QPainter& painter, const FrameLayout& layout, double scale) {
  const auto path = safeBracketsPath(layout, scale);
  if (!path) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  strokePath(painter, *path, chromePen(paintColor(grey(1), 0.82), std::max(2 * scale, 1.5), Qt::SquareCap));
  painter.restore();
}

void FrameChrome::drawClipBezier(QPainter& painter, const FrameLayout& layout, double scale) {
  const QPainterPath path = clipBezierPath(layout, scale);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Filled before stroking, so that the fill does not cover the inner half of the outline.
  fillPath(painter, path, paintColor(grey(0.22)));
  strokePath(painter, path, chromePen(paintColor(grey(0.55)), std::max(scale, 1.0), Qt::FlatCap, Qt::RoundJoin));
  painter.restore();
}

// Draws nothing without an id or for an id the table does not hold. The hue phase matters only for
// rainbow styles, and the time only for the neon tubes.
void FrameChrome::draw(QPainter& painter, const std::optional<QString>& overlayId, const FrameLayout& layout,
                       const FrameDescriptor* descriptor, const FrameOverlayStyle& style, double scale, double huePhase,
                       double time) {
  if (!overlayId) return;
  for (const auto& [id, paint] : kPainters) {
    if (*overlayId != id) continue;
    // Painters change pen and brush freely; the save and restore around them keep those changes
    // from the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, PaintInputs{layout, descriptor, style, scale, huePhase, time}, *overlayId);
    painter.restore();
    return;
  }
}

}  // namespace lumivane
