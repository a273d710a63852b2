#pragma once

// The horizontal rasterisers' shared work once their sizing formulas have chosen a point size:
// measuring the text as the size changes, and drawing it into a trimmed mask with its emoji
// layer and clusters. Used only by the fitted and the natural-size rasteriser.

#include "text/cancellation_check.h"
#include "text/font_selection.h"
#include "text/text_layout.h"
#include "text/text_mask.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace lumivane::text_mask_detail {

// A message set in a selection while its point size is settled. It is measured by its
// measuring text: the message itself, or for a monospaced-digit selection the message with
// every digit made "0", so that a clock keeps its size whichever digits it shows.
class HorizontalText {
 public:
  // `gridFitted`: set hinted to whole pixels (TextLayout::Face::gridFitted).
  HorizontalText(const QString& message, const FontSelection& selection, bool gridFitted = false);

  // Sets the text at `pointSize` and measures it, rounded outward to whole points. A size
  // beyond what the fonts layer can set (Font::kMaxPointSize) is set at that largest size
  // instead. False when the font cannot be set.
  [[nodiscard]] bool measureAt(double pointSize);
  // Sets text measuring wider than TextMask::kMaxHorizontalTextWidth smaller, to no
  // less than kMinCappedPointSize, and measures it again; false when that fails.
  [[nodiscard]] bool capWidth();

  const QString& message() const { return message_; }
  const FontSelection& selection() const { return selection_; }
  const QString& measuringText() const { return measuringText_; }
  double pointSize() const { return pointSize_; }
  bool gridFitted() const { return gridFitted_; }
  // The font the text is set in at pointSize() (set on a pixel grid, no heavier than its
  // letters' height allows: fontForCellGrid), and its layout there.
  Font font() const;
  std::shared_ptr<const TextLayout> layout(const QString& text) const;
  // The used rectangle at pointSize(), once measureAt has succeeded.
  const QRectF& measured() const { return measured_; }

 private:
  QString message_;
  FontSelection selection_;
  QString measuringText_;
  bool gridFitted_ = false;
  double pointSize_ = 0;
  QRectF measured_;
};

struct HorizontalTextPassOptions {
  // Blank lines above and below the text keep their height in the trimmed mask; otherwise
  // the mask ends kTrimBorderPixels beyond the ink. Ignored with monospaced digits, whose
  // crop follows the measuring text's ink.
  bool keepsBlankLines = false;
  bool includesPaintIdentifiers = false;
  bool includesRevealLayout = false;
  // The widest bitmap drawn; text beyond it is cut off at the right.
  int maxBitmapWidth = TextMask::kMaxHorizontalBitmapWidth;
};

// Draws a measured text at its point size as one run at kHorizontalDrawPoint into a bitmap of
// its measured size plus the padding (at most options.maxBitmapWidth pixels wide), adds the emoji layer, trims
// both to the ink and prepares the clusters of the trimmed mask. `isCancelled` is asked before
// and after drawing and inside the preparations. No mask when cancelled, when the text bitmap
// or a monospaced-digit trim cannot be made, or when a preparation fails.
std::optional<TextMask> drawHorizontalText(const HorizontalText& text, const HorizontalTextPassOptions& options,
                                           const CancellationCheck& isCancelled);

}  // namespace lumivane::text_mask_detail
