#include "text/text_mask.h"

#include "text/horizontal_text_pass.h"

#include <cmath>

namespace lumivane {
namespace {

// An explicit-size vertical layout is sized by its point size alone; the field is a stand-in.
const QSizeF kVerticalStandInField(300, 300);

// A layout with a column length, set vertically at the point size.
std::optional<NaturalSizeTextMask> rasterizeColumns(const QString& message, const FontSelection& fontSelection,
                                                    std::int64_t rows, double pointSize, bool includesRevealLayout,
                                                    bool includesPaintIdentifiers,
                                                    const CancellationCheck& isCancelled) {
  auto mask = TextMask::rasterizeVertical(message, false, fontSelection, pointSize, kVerticalStandInField, 1, 1, rows,
                                          includesRevealLayout, includesPaintIdentifiers, isCancelled);
  if (!mask) return std::nullopt;
  return NaturalSizeTextMask{std::move(*mask), pointSize};
}

}  // namespace

std::optional<NaturalSizeTextMask> TextMask::rasterizeAtPointSize(
    const QString& message, const FontSelection& fontSelection, const std::optional<TextObjectLayout>& layout,
    double pointSize, bool includesRevealLayout, bool includesPaintIdentifiers, const CancellationCheck& isCancelled) {
  if (layout && layout->rows) {
    return rasterizeColumns(message, fontSelection, *layout->rows, pointSize, includesRevealLayout,
                            includesPaintIdentifiers, isCancelled);
  }
  if (message.isEmpty() || !std::isfinite(pointSize) || pointSize <= 0) return std::nullopt;
  // The only change of size: text wider than the cap is set smaller.
  text_mask_detail::HorizontalText text(message, fontSelection);
  if (!text.measureAt(pointSize) || !text.capWidth()) return std::nullopt;
  // Unlike board text, blank lines above and below are trimmed away with the rest.
  auto mask = text_mask_detail::drawHorizontalText(text,
                                                   {.keepsBlankLines = false,
                                                    .includesPaintIdentifiers = includesPaintIdentifiers,
                                                    .includesRevealLayout = includesRevealLayout},
                                                   isCancelled);
  if (!mask) return std::nullopt;
  return NaturalSizeTextMask{std::move(*mask), text.pointSize()};
}

}  // namespace lumivane
