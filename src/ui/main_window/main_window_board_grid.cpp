/*
 * Works from its arguments alone and keeps no state, so a caller must ask again after the model,
 * the plane or the field size changes.
 */
#include "ui/main_window/main_window_board_grid.h"

#include "board_view/sign_field_layers.h"
#include "model/board/pointer_plane.h"
#include "model/sign/sign_model.h"
#include "render/board/frame_layout.h"

namespace lumivane {

GridLayout mainWindowBoardGrid(const SignModel& model, const PointerPlane& plane, QSizeF signSize) {
  // The second test keeps the plane's grid while cells stay lit without a pointer on them.
  if (plane.pointerCell().has_value() || plane.litCellCount() != 0) return pointerPlaneGrid();
  const FrameLayout layout = FrameLayout::compute(model.resolvedFrame(), model.resolvedLEDFrame(), {},
                                                  QRectF(QPointF(0, 0), signSize), model.ledPitch());
  return GridLayout::forField(layout.boardSize(), model.ledPitch());
}

}  // namespace lumivane
