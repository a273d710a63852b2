#pragma once

#include "model/board/led_grid_layout.h"

#include <QSizeF>

namespace lumivane {

class DanmakuModel;
class PointerPlane;

// The grid the main window's board shows in a field of `signSize`: the pointer plane's own
// 96 × 54 grid while a stroke is in progress or a cell of the plane is lit, else the grid of the
// frame's content rectangle at the model's pitch. The panels that need the board's resolution
// are handed this grid.
LEDGridLayout mainWindowBoardGrid(const DanmakuModel& model, const PointerPlane& plane, QSizeF signSize);

}  // namespace lumivane
