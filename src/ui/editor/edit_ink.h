#pragma once

#include "board_view/sign_field.h"
#include "model/board/grid_layout.h"
#include "model/look/glyph_color.h"
#include "ui/editor/text_range.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// Where the lit caret column sits relative to the column under the caret rectangle: the caret
// before a glyph lights the column left of it, after a glyph the column right of it, so the bar
// never covers the glyph's own cells.
enum class CaretAnchor { Precedes, Follows, Free };

int caretColumnOffset(CaretAnchor anchor);

// One spark thrown off a freshly typed character. Coordinates are points from the top-left
// corner of the board's content rectangle; times are seconds since 1970.
struct EditSpark {
  static constexpr double kLifetime = 0.45;  // seconds a spark glows
  static constexpr int kBurstSize = 10;

  QRectF rect;  // the spark at its birth, 5 × 5 points
  double birth = 0;
  QPointF velocity;  // points per second

  // Ten sparks just outside `around`, flying outward along the fixed directions from `seed`
  // on (used cyclically). `seed` must not be negative; a caller advances it by 10 per burst so
  // that consecutive bursts start at different directions.
  static std::vector<EditSpark> burst(int seed, const QRectF& around, double birth);

  // Exact comparison, rectangles included.
  friend bool operator==(const EditSpark& a, const EditSpark& b);
};

// What the in-place editor shows on the board: caret, selection, marked (composing) text and
// sparks, in points from the top-left corner of the board's content rectangle, y downward.
struct EditInk {
  std::optional<QRectF> caret;  // none while text is selected or the caret is hidden
  CaretAnchor caretAnchor = CaretAnchor::Free;
  std::vector<QRectF> selection;
  std::vector<QRectF> marked;
  std::vector<EditSpark> sparks;

  struct ChangedRanges {
    std::optional<TextRange> before;
    std::optional<TextRange> after;
  };
  // The span in which two texts differ, found by their common prefix and suffix of whole
  // characters (grapheme clusters), as UTF-16 ranges of each; an empty span is none.
  static ChangedRanges changedRanges(const QString& before, const QString& after);

  // Some spark is younger than EditSpark::kLifetime at `nowSeconds` (one born later counts).
  bool hasLiveSparks(double nowSeconds) const;

  // The ink as LED levels and tint words on `grid` at a board time: selection 0.45, a marked
  // band under the marked text 0.9, the caret bar 0.85, sparks fading from 1; layers compose by
  // maximum and every lit cell takes the accent of `color`. None when nothing lands on the grid
  // or its cells have no size.
  std::optional<SignFieldEditInk> rasterize(const GridLayout& grid, Float3 color, double nowSeconds) const;

  // Exact comparison: an editor reports an ink only when it differs from the last one.
  friend bool operator==(const EditInk& a, const EditInk& b);
};

struct HSBColor {
  float hue = 0;  // 0 ≤ hue < 1
  float saturation = 0;
  float brightness = 0;
};

HSBColor rgbToHSB(Float3 rgb);

// The tint of edit ink over text of `color`: the complementary hue, saturation and brightness
// raised to at least 0.85, so the ink stands out on the sign's own colour.
CellTint editInkAccent(Float3 color);

}  // namespace lumivane
