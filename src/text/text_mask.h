#pragma once

#include "model/look/glyph_color.h"
#include "model/look/text_paint.h"
#include "text/cancellation_check.h"
#include "text/font_selection.h"
#include "text/text_object_layout.h"
#include "text/text_paint_layout.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

struct NaturalSizeTextMask;

// The rasterised text of one message, one pixel per board point: the text in white, the
// emoji alone in their colours, the clusters per-character paints work on, and a few facts
// about the layout. Immutable once made; copies share the byte buffers, so it is cheap to
// hand around (std::shared_ptr<const TextMask> where it is kept).
//
// The rasterisers below run on the calling thread, any thread, and share nothing between
// calls but the fonts layer's per-thread faces and glyph caches. They report failure only by
// returning no mask.
struct TextMask {
  // Text bitmaps are never wider than this; text wider than kMaxHorizontalTextWidth is set
  // smaller, down to kMinCappedPointSize. No text is set larger than Font::kMaxPointSize,
  // the largest size the fonts layer sets.
  static constexpr int kMaxHorizontalBitmapWidth = 8192;
  static constexpr double kMaxHorizontalTextWidth = 8188;
  static constexpr double kMinCappedPointSize = 18;
  // Explicit-size vertical layouts are refused beyond this many pixels either way.
  static constexpr double kMaxVerticalExplicitExtent = 16384;

  // The text bitmap: size.height() rows of bytesPerRow bytes, top row first; 4 bytes per
  // pixel, blue, green, red, alpha, colour premultiplied. Ordinary glyphs are white (blue,
  // green and red equal alpha); emoji appear in their own colours.
  QByteArray pixels;
  // The same geometry holding only the characters that contain an emoji, in their colours;
  // all zero when the text has none.
  QByteArray emojiPixels;
  QSize size;
  std::int64_t bytesPerRow = 0;                           // always 4 × width
  std::vector<TextPaintCluster> paintClusters;            // bounds as fractions of the mask
  std::vector<std::int64_t> paintClusterSources;          // visible-character ordinal per cluster
  std::optional<std::int64_t> verticalRows;               // characters per column; vertical masks only
  QByteArray paintIdentifiers;                            // identifier map when asked for, else empty
  std::optional<TextPaintLayout::Prepared> revealLayout;  // clusters with emoji, when asked for
  std::int64_t generation = 0;                            // the caller's stamp; 0 from a rasteriser

  TextMask withGeneration(std::int64_t newGeneration) const;

  // The union of the clusters' bounds; (0, 0, 1, 1) without clusters.
  Float4 paintBounds() const;

  friend bool operator==(const TextMask&, const TextMask&) = default;

  // A horizontal mask fitted to a field: the font size follows from the field's height, the
  // text scale and the pixel scale; with `fitsField` (still text) it also shrinks to the
  // field's width, to no less than 18 points. Line breaks are kept; the bitmap is trimmed to
  // the ink plus 2 pixels, keeping blank lines above and below the text.
  static std::optional<TextMask> rasterizeFitted(const QString& message, bool fitsField,
                                                 const FontSelection& fontSelection, bool includesPaintIdentifiers,
                                                 const CancellationCheck& isCancelled, QSizeF fieldSize,
                                                 double textScale, double pixelScale);

  // Vertical (tate) columns: each visible character upright in its own cell, cells top to
  // bottom, columns right to left; whitespace and line breaks are dropped. With `pointSize`
  // (at most Font::kMaxPointSize) the cell is pointSize / 0.86 and `verticalRows` (1 to 4096)
  // characters go in a column; else the cell follows from the field (`fitsField`: still text
  // fitted to the field's height).
  static std::optional<TextMask> rasterizeVertical(const QString& message, bool fitsField,
                                                   const FontSelection& fontSelection, std::optional<double> pointSize,
                                                   QSizeF fieldSize, double textScale, double pixelScale,
                                                   std::optional<std::int64_t> verticalRows, bool includesRevealLayout,
                                                   bool includesPaintIdentifiers, const CancellationCheck& isCancelled);

  // The message at a given point size (set smaller only when wider than 8188 points or larger
  // than Font::kMaxPointSize), trimmed to its ink plus 2 pixels; a layout with `rows` goes to
  // the vertical rasteriser.
  static std::optional<NaturalSizeTextMask> rasterizeAtPointSize(
      const QString& message, const FontSelection& fontSelection, const std::optional<TextObjectLayout>& layout,
      double pointSize, bool includesRevealLayout, bool includesPaintIdentifiers, const CancellationCheck& isCancelled);
};

// A natural-size mask and the point size it was finally set at.
struct NaturalSizeTextMask {
  TextMask mask;
  double pointSize = 0;
};

}  // namespace lumivane
