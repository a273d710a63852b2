#include "text/text_mask.h"

#include "text/cell_fitted_text_mask.h"
#include "text/cell_grid_text.h"
#include "text/field_text_sizing.h"
#include "text/horizontal_text_pass.h"
#include "text/text_characters.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

using text_mask_detail::HorizontalText;

// Portrait fields set their text at t × min(112 s, max(0.18 h, 44 s)) points.
constexpr double kPortraitMaxSize = 112;
constexpr double kPortraitHeightFraction = 0.18;
constexpr double kPortraitMinSize = 44;
// Still text never shrinks below this to fit the width; unscaled by the device pixel ratio.
constexpr double kMinFittedPointSize = 18;

// The size a field's text starts at, and what the height fit aims for. A square field counts
// as portrait: no margins and no height fit.
struct FieldTarget {
  bool landscape = false;
  double availableHeight = 0;
  double lineHeight = 0;
  double pointSize = 0;
};

FieldTarget fieldTarget(double width, double height, double textScale, double pixelScale) {
  FieldTarget target;
  target.landscape = width > height;
  const double margin = target.landscape ? text_mask_detail::fieldMargin(height, pixelScale) : 0;
  target.availableHeight = height - 2 * margin >= 1 ? height - 2 * margin : 1;
  target.lineHeight = target.availableHeight * text_mask_detail::textSizeFactor(textScale);
  target.pointSize =
      target.landscape ? target.lineHeight
                       : textScale * std::min(kPortraitMaxSize * pixelScale, std::max(kPortraitHeightFraction * height,
                                                                                      kPortraitMinSize * pixelScale));
  return target;
}

// Scales the text so that its lines together measure min(available height, lines × line
// height).
bool fitToHeight(HorizontalText& text, const FieldTarget& target) {
  const double measuredHeight = text.measured().height();
  if (!(measuredHeight > 0)) return true;
  const auto lineCount = static_cast<double>(textLineComponents(text.measuringText()).size());
  const double fitted = std::min(target.availableHeight, target.lineHeight * std::max(lineCount, 1.0));
  return text.measureAt(text.pointSize() * (fitted / measuredHeight));
}

// Shrinks text wider than the field less its margins, to no less than kMinFittedPointSize.
bool fitToWidth(HorizontalText& text, double fieldWidth, double pixelScale) {
  const double availableWidth = std::max(fieldWidth - 2 * text_mask_detail::fieldMargin(fieldWidth, pixelScale), 1.0);
  const double measuredWidth = text.measured().width();
  if (measuredWidth <= availableWidth) return true;
  return text.measureAt(std::max(text.pointSize() * availableWidth / measuredWidth, kMinFittedPointSize));
}

// The fitted rasteriser, on `cellGrid` when given.
std::optional<TextMask> fittedMask(const QString& message, bool fitsField, const FontSelection& fontSelection,
                                   bool includesPaintIdentifiers, const CancellationCheck& isCancelled,
                                   QSizeF fieldSize, double textScale, double pixelScale,
                                   const TextCellGrid* cellGrid) {
  const double w = fieldSize.width();
  const double h = fieldSize.height();
  if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(textScale) || !std::isfinite(pixelScale)) {
    return std::nullopt;
  }
  const FieldTarget target = fieldTarget(w, h, textScale, pixelScale);
  HorizontalText text(message, fontSelection);
  if (!text.measureAt(target.pointSize)) return std::nullopt;
  if (target.landscape && !fitToHeight(text, target)) return std::nullopt;
  if (fitsField && !fitToWidth(text, w, pixelScale)) return std::nullopt;
  if (!text.capWidth()) return std::nullopt;
  // Blank lines above or below the text keep their height on the board.
  const text_mask_detail::HorizontalTextPassOptions options{.keepsBlankLines = true,
                                                            .includesPaintIdentifiers = includesPaintIdentifiers};
  if (cellGrid != nullptr && text_mask_detail::isFittedToCells(text, *cellGrid)) {
    return text_mask_detail::drawOnCellGrid(text, cellGrid->cellSize, options, isCancelled);
  }
  return text_mask_detail::drawHorizontalText(text, options, isCancelled);
}

}  // namespace

std::optional<TextMask> TextMask::rasterizeFitted(const QString& message, bool fitsField,
                                                  const FontSelection& fontSelection, bool includesPaintIdentifiers,
                                                  const CancellationCheck& isCancelled, QSizeF fieldSize,
                                                  double textScale, double pixelScale) {
  return fittedMask(message, fitsField, fontSelection, includesPaintIdentifiers, isCancelled, fieldSize, textScale,
                    pixelScale, nullptr);
}

std::optional<TextMask> rasterizeFittedToCells(const QString& message, bool fitsField,
                                               const FontSelection& fontSelection, bool includesPaintIdentifiers,
                                               const CancellationCheck& isCancelled, QSizeF fieldSize, double textScale,
                                               double pixelScale, const TextCellGrid& cellGrid) {
  return fittedMask(message, fitsField, fontSelection, includesPaintIdentifiers, isCancelled, fieldSize, textScale,
                    pixelScale, &cellGrid);
}

}  // namespace lumivane
