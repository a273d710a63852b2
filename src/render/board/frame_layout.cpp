/*
 * Divides a stage between the LED board and its text bands, and picks the words each band shows.
 * The layout runs in a fixed order: insets give a first board rectangle, extra bands are measured
 * against it and push the board in, and the descriptor's own bands are then measured against the
 * board that remains. Later steps read rectangles through the normalising edge helpers, because
 * pitch insets can leave a negative size.
 */
#include "render/board/frame_layout.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <set>

namespace lumivane {
namespace {

// Neither the board nor a band ever shrinks below this in either direction.
constexpr double kMinExtentPoints = 1;
// Without a limit, short messages lend this many characters to a prefix band...
constexpr qsizetype kShortPrefixLength = 2;
// Six is the first length that uses the divisor, and 6 / 3 = 2 continues the short prefix without
// a jump.
constexpr qsizetype kShortMessageLength = 6;
// ...and longer ones a third of theirs.
constexpr qsizetype kLongPrefixDivisor = 3;

// QRectF's own left and right follow the sign of the width. For x = 10 and width = -4 these
// helpers give 6 and 10, where left() and right() would give 10 and 6.
double minX(const QRectF& r) { return std::min(r.x(), r.x() + r.width()); }
double maxX(const QRectF& r) { return std::max(r.x(), r.x() + r.width()); }
double minY(const QRectF& r) { return std::min(r.y(), r.y() + r.height()); }
double maxY(const QRectF& r) { return std::max(r.y(), r.y() + r.height()); }

enum class Edge { top, bottom, left, right };

Edge edgeOf(const FrameBand& band) {
  if (band.edge == QLatin1String("bottom")) return Edge::bottom;
  if (band.edge == QLatin1String("left")) return Edge::left;
  if (band.edge == QLatin1String("right")) return Edge::right;
  return Edge::top;
}

// Splits at grapheme boundaries rather than UTF-16 units, so a prefix never cuts a surrogate pair
// or parts a letter from its combining mark.
QStringList composedCharacters(const QString& text) {
  QStringList characters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  while (finder.toNextBoundary() != -1) {
    const qsizetype end = finder.position();
    if (end > start) characters.push_back(text.mid(start, end - start));
    start = end;
  }
  return characters;
}

}  // namespace

QRectF FrameLayout::clampToBounds(const QRectF& rect, const QRectF& bounds) {
  QRectF r = rect;
  // The size is tested by magnitude, so a width of -5 passes through unchanged while -0.5 becomes
  // 1.
  if (std::abs(r.width()) < kMinExtentPoints) {
    // The upper limit leaves room for the one-point width set next. With bounds from 0 to 100, a
    // sliver at x = 120 moves to 99 and ends at 100.
    r.moveLeft(std::min(std::max(r.x(), minX(bounds)), maxX(bounds) - kMinExtentPoints));
    r.setWidth(kMinExtentPoints);
  }
  if (std::abs(r.height()) < kMinExtentPoints) {
    r.moveTop(std::min(std::max(r.y(), minY(bounds)), maxY(bounds) - kMinExtentPoints));
    r.setHeight(kMinExtentPoints);
  }
  return r;
}

QRectF FrameLayout::contentRectFor(const FrameDescriptor& descriptor, const QRectF& bounds, double ledPitch) {
  const double pitch = ledPitch >= 0 ? ledPitch : 0.0;  // also maps NaN to 0
  const FrameEdgeInsets& norm = descriptor.insetsNorm;
  const FrameEdgeInsets& pitches = descriptor.insetPitches;
  // Insets that add up to more than the whole stage give size 0 here instead of a negative one;
  // the origin still moves by the full left and top inset.
  QRectF r(minX(bounds) + norm.left * bounds.width(), minY(bounds) + norm.top * bounds.height(),
           bounds.width() * std::max(0.0, 1 - norm.left - norm.right),
           bounds.height() * std::max(0.0, 1 - norm.top - norm.bottom));
  // Pitch insets come off the already inset rectangle. On a stage 400 wide with 0.1 on both sides,
  // x is 40 and the width 320; at pitch 8 with 2 pitches left and 1 right, they become 56 and 296.
  r = QRectF(r.x() + pitches.left * pitch, r.y() + pitches.top * pitch,
             r.width() - (pitches.left + pitches.right) * pitch, r.height() - (pitches.top + pitches.bottom) * pitch);
  return clampToBounds(r, bounds);
}

QRectF FrameLayout::bandRect(const FrameBand& band, const QRectF& bounds, const QRectF& content) {
  const double size = band.sizeNorm;
  switch (edgeOf(band)) {
    case Edge::bottom: {
      // A size that is zero, negative or NaN fails the test and selects the strip. On a stage 300
      // high with content ending at 260, the band is 40 thick and starts at 260.
      const double t = size > 0 ? size * bounds.height() : std::max(maxY(bounds) - maxY(content), kMinExtentPoints);
      return {minX(bounds), maxY(bounds) - t, bounds.width(), t};
    }
    case Edge::left: {
      const double t = size > 0 ? size * bounds.width() : std::max(minX(content) - minX(bounds), kMinExtentPoints);
      return {minX(bounds), minY(bounds), t, bounds.height()};
    }
    case Edge::right: {
      const double t = size > 0 ? size * bounds.width() : std::max(maxX(bounds) - maxX(content), kMinExtentPoints);
      return {maxX(bounds) - t, minY(bounds), t, bounds.height()};
    }
    case Edge::top:
      break;
  }
  const double t = size > 0 ? size * bounds.height() : std::max(minY(content) - minY(bounds), kMinExtentPoints);
  return {minX(bounds), minY(bounds), bounds.width(), t};
}

QRectF FrameLayout::shrinkContent(const std::vector<FrameBandPlacement>& placements, const QRectF& content,
                                  const QRectF& bounds) {
  QRectF c = content;
  // Each band cuts into what the bands before it left, and one that does not reach the content
  // changes nothing.
  for (const FrameBandPlacement& placement : placements) {
    const QRectF& r = placement.rect;
    switch (edgeOf(placement.band)) {
      case Edge::bottom:
        c.setHeight(std::max(std::min(minY(r), maxY(c)) - minY(c), kMinExtentPoints));
        break;
      case Edge::left: {
        const double x = std::max(minX(c), maxX(r));
        // The width is set before the move because moveLeft shifts the far edge too. For content
        // from 10 to 110 and a band ending at 30, the width becomes 80 and the right edge stays at
        // 110; moving first would make it 130.
        c.setWidth(std::max(maxX(c) - x, kMinExtentPoints));
        c.moveLeft(x);
        break;
      }
      case Edge::right:
        c.setWidth(std::max(std::min(minX(r), maxX(c)) - minX(c), kMinExtentPoints));
        break;
      case Edge::top: {
        const double y = std::max(minY(c), maxY(r));
        // As with the left edge, the height must be taken while maxY(c) still gives the old
        // bottom.
        c.setHeight(std::max(maxY(c) - y, kMinExtentPoints));
        c.moveTop(y);
        break;
      }
    }
  }
  return clampToBounds(c, bounds);
}

FrameLayout FrameLayout::compute(const FrameDescriptor& descriptor, const CellFrame& ledFrame,
                                 const std::vector<FrameBand>& extraBands, const QRectF& bounds, double ledPitch) {
  const QRectF initial = contentRectFor(descriptor, bounds, ledPitch);
  FrameLayout layout;
  layout.bounds = bounds;
  // Extra bands are all measured against the same initial rectangle, so their order does not
  // affect their own rectangles.
  for (const FrameBand& band : extraBands) layout.bands.push_back({band, bandRect(band, bounds, initial)});
  layout.contentRect = layout.bands.empty() ? initial : shrinkContent(layout.bands, initial, bounds);
  if (ledFrame.mode == CellFrame::kModeRailMarquee) return layout;
  std::set<QString> takenEdges;
  // Only extra bands claim an edge, so two descriptor bands on one edge are both kept.
  for (const FrameBand& band : extraBands) takenEdges.insert(band.edge);
  for (const FrameBand& band : descriptor.bands) {
    if (takenEdges.count(band.edge) != 0) continue;
    // Measuring against the final board lets a band without its own size reach right up to it,
    // even after extra bands have moved it.
    layout.bands.push_back({band, bandRect(band, bounds, layout.contentRect)});
  }
  return layout;
}

QString frameBandText(const FrameBand& band, const QString& message, const OverlayPresentation& presentation) {
  if (band.role == QLatin1String("mainPrefix")) {
    const QStringList characters = composedCharacters(message);
    const qsizetype n = characters.size();
    if (n == 0) return {};
    // Without a limit, 5 characters give 2 and 10 give 10 / 3 = 3. A prefixMax of 0 or less counts
    // as 1, and the min below caps a limit longer than the message.
    const qsizetype limit = band.prefixMax            ? std::max(*band.prefixMax, 1)
                            : n < kShortMessageLength ? kShortPrefixLength
                                                      : n / kLongPrefixDivisor;
    return characters.mid(0, std::min(limit, n)).join(QString());
  }
  if (band.role == QLatin1String("clock")) return presentation.clockText;
  if (band.role == QLatin1String("caption")) {
    return presentation.captionText.isEmpty() ? message : presentation.captionText;
  }
  return message;
}

}  // namespace lumivane
