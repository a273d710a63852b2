#include "ui/main_window/main_window_board_grid.h"

#include "model/board/pointer_plane.h"
#include "model/sign/danmaku_model.h"
#include "render/danmaku_frame_layout.h"
#include "ui/window/sign_field_layers.h"

namespace lumivane {

LEDGridLayout mainWindowBoardGrid(const DanmakuModel& model, const PointerPlane& plane, QSizeF signSize) {
  if (plane.pointerCell().has_value() || plane.litCellCount() != 0) return pointerPlaneGrid();
  const DanmakuFrameLayout layout = DanmakuFrameLayout::compute(model.resolvedFrame(), model.resolvedLEDFrame(), {},
                                                                QRectF(QPointF(0, 0), signSize), model.ledPitch());
  return LEDGridLayout::forField(layout.boardSize(), model.ledPitch());
}

}  // namespace lumivane
