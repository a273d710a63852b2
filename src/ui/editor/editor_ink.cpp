/*
 * Keeps the sparks of an edit and assembles the ink to report from the editor's geometry and
 * state. ignite only adds sparks, so dropExpired must be called regularly to keep the list short;
 * editInkOf takes its own sparks and changes nothing here.
 */
#include "ui/editor/editor_ink.h"

#include <algorithm>

namespace lumivane {

void EditSparks::ignite(const EditorTextGeometry& geometry, TextRange inserted, double nowSeconds) {
  for (const QRectF& cluster : geometry.clustersIn(inserted)) {
    const std::vector<EditSpark> burst = EditSpark::burst(seed_, cluster, nowSeconds);
    live_.insert(live_.end(), burst.begin(), burst.end());
    // The modulus is a multiple of 14, so wrapping leaves the cycle unbroken: 13990 is followed by
    // 0, which picks the same direction as 14000.
    seed_ = (seed_ + EditSpark::kBurstSize) % 14'000;  // directions repeat every 14; keeps the seed small
  }
}

void EditSparks::dropExpired(double nowSeconds) {
  std::erase_if(live_, [&](const EditSpark& spark) { return nowSeconds - spark.birth >= EditSpark::kLifetime; });
}

EditInk editInkOf(const EditorTextGeometry& geometry, const EditorInkState& state, std::vector<EditSpark> sparks) {
  EditInk ink;
  if (state.selection.length == 0) {
    if (state.caretShown) {
      const CaretPlacement caret = geometry.caret(state.selection.location, state.text, state.bounds);
      ink.caret = caret.rect;
      ink.caretAnchor = caret.anchor;
    }
  } else {
    ink.selection = geometry.inkRects(state.selection);
  }
  if (state.marked) ink.marked = geometry.inkRects(*state.marked);
  ink.sparks = std::move(sparks);
  return ink;
}

}  // namespace lumivane
