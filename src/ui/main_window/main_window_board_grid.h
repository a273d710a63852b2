#pragma once

#include "model/board/grid_layout.h"

#include <QSizeF>

namespace lumivane {

class SignModel;
class PointerPlane;

// The grid the main window's board shows in a field of `signSize`: the pointer plane's own
// 96 × 54 grid while a stroke is in progress or a cell of the plane is lit, else the grid of the
// frame's content rectangle at the model's pitch. The panels that need the board's resolution
// are handed this grid.
GridLayout mainWindowBoardGrid(const SignModel& model, const PointerPlane& plane, QSizeF signSize);

}  // namespace lumivane
