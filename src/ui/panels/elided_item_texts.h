#pragma once

class QAbstractItemView;

namespace lumivane {

// Fits the texts of an item view to its width: an item too long for the view is cut short with an
// ellipsis (instead of running on under the view's edge, to be scrolled to sideways) and shows
// its whole text as its tooltip when the pointer rests on it. Items with a tooltip of their own
// keep it. Lasts as long as the view.
void elideItemTexts(QAbstractItemView& view);

}  // namespace lumivane
