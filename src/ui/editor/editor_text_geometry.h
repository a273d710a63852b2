#pragma once

#include "text/text_mask.h"
#include "ui/editor/edit_ink.h"
#include "ui/editor/text_range.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace lumivane {

// A caret on the board: a 2-point-wide rectangle centred on a glyph's edge (or on the middle of
// the editor when there is nothing to stand by), and which side of the glyph it lights.
struct CaretPlacement {
  QRectF rect;
  CaretAnchor anchor = CaretAnchor::Free;

  friend bool operator==(const CaretPlacement&, const CaretPlacement&) = default;
};

// Where the characters of the editor's text sit on the board, taken from the glyph clusters of
// its rasterised mask rather than from any text layout of the editor's own, so that caret and
// selection land on the lit glyphs. Points from the top-left corner of the editor (which covers
// the board's content rectangle), y downward; character positions are UTF-16 offsets.
// A value; the default one (no mask applied yet, or an empty text) has no lines.
class EditorTextGeometry {
 public:
  EditorTextGeometry() = default;
  // The geometry of `mask`, rasterised for `text` into a field of `fieldSize` points at one
  // pixel per point and centred in it. Whitespace and line breaks draw nothing and have no
  // cluster; clusters whose source is no visible character of `text` are left out.
  EditorTextGeometry(const TextMask& mask, const QString& text, QSizeF fieldSize);

  // Parallel lists, one entry per visible glyph cluster in the mask's order: the characters
  // that drew it and its rectangle.
  const std::vector<TextRange>& fragments() const { return fragments_; }
  const std::vector<QRectF>& clusters() const { return clusters_; }
  // Visual lines as cluster indices: clusters whose vertical centres lie within half the
  // cluster's height (at least 6 points) of the line's first one. Never holds an empty line.
  const std::vector<std::vector<int>>& lines() const { return lines_; }
  bool isEmpty() const { return lines_.empty(); }

  // The character index a press at `point` means: the nearest glyph edge on the vertically
  // nearest line (earlier lines and edges win ties); 0 without lines.
  qsizetype characterIndex(QPointF point) const;

  // The caret before the character at `location` of `text` (the editor's current text), within
  // an editor of `bounds`. Past the last glyph it follows that glyph, or stands one line further
  // down when line breaks end the text; without glyphs it is a free caret in the middle of the
  // editor, 0.3 of its height tall and at most 96 points.
  CaretPlacement caret(qsizetype location, const QString& text, const QRectF& bounds) const;

  // The selection or marked-text rectangles of `range`: one per visual line it touches, the
  // union of that line's clusters.
  std::vector<QRectF> inkRects(TextRange range) const;

  // The rectangles of the clusters drawn from characters inside `range`, in cluster order.
  std::vector<QRectF> clustersIn(TextRange range) const;

 private:
  struct Extent {
    double top = 0;
    double bottom = 0;
  };
  Extent lineExtent(const std::vector<int>& line) const;
  double lineDistance(const std::vector<int>& line, double y) const;
  CaretPlacement trailingCaret(qsizetype location, const QString& text, const QRectF& bounds) const;

  std::vector<TextRange> fragments_;
  std::vector<QRectF> clusters_;
  std::vector<std::vector<int>> lines_;
};

}  // namespace lumivane
