#pragma once

#include "model/look/cell_tint.h"

#include <QSizeF>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

class AudienceCommentFeed;

// How a surface wants its comment ink laid out.
enum class AudienceInkStyle {
  plain,   // comments only, tag 1 (overlay windows outside banner mode)
  banded,  // the letterbox band with the comments in it, tag 3 (overlay windows in banner mode)
  sign,    // banded while the feed is in banner mode, else plain (board surfaces)
};

// A level (0...1, 0 untouched) and a tint word per LED cell, row-major, row 0 at the top.
struct AudienceCommentInk {
  std::vector<double> levels;
  std::vector<CellTint> tints;
};

// What a surface needs to stamp the feed's comments into its grid.
struct AudienceInkSurface {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  QSizeF cellSize;     // points; only an empty grid is refused by it
  QSizeF surfaceSize;  // points; decides which comments still show here
};

// The feed's running comments stamped into one surface's grid: lane comments crossing right to
// left, rise comments climbing and fading, banners entering, holding and leaving over their
// band. `usesSignMask` picks each comment's sign mask (boards) or overlay mask (overlay
// windows); band cells that no text covers get `bandLevel` (at least 0). Where comments overlap a
// cell shows the brighter one. Nothing when no band was laid and no comment lit a cell, and for
// an empty grid or one beyond GridLayout::kMaxCellCount. Main thread, once per frame.
std::optional<AudienceCommentInk> renderAudienceCommentInk(const AudienceCommentFeed& feed,
                                                           const AudienceInkSurface& surface, AudienceInkStyle style,
                                                           bool usesSignMask, double bandLevel);

}  // namespace lumivane
