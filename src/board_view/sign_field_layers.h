#pragma once

#include "content/qr_matrix.h"
#include "content/qr_placement.h"
#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"
#include "render/ball_field.h"

#include <QSizeF>

#include <optional>
#include <vector>

namespace lumivane {

class AudienceCommentFeed;

// What a board field adds over the message, before it is merged into level layers.
struct SignFieldLayerInputs {
  GridLayout boardGrid;  // the main board's grid
  QSizeF contentSize;    // the board's content rectangle, points
  // The pointer plane's composite while the plane is active; its 96 × 54 grid then carries
  // every layer.
  std::optional<std::vector<double>> planeLevels;
  // The editor's caret, selection and sparks on the board grid while editing.
  std::optional<std::vector<double>> editInkLevels;
  std::optional<std::vector<CellTint>> editInkTints;
  // The feed whose comments are drawn; null when no comment shows.
  const AudienceCommentFeed* comments = nullptr;
  // The balls to draw; null while they are off.
  const std::vector<BallField::Ball>* balls = nullptr;
  // The QR code drawn with LEDs; null when it is not.
  const QRMatrix* qrMatrix = nullptr;
  QRPlacement qrPlacement = QRPlacement::corner;
  // A QR code filling the board hides the comments and the balls.
  bool qrFillsBoard = false;
};

// The direct and secondary level layers of a board, on their own grid.
struct SignFieldLayers {
  // None when neither layer is present.
  std::optional<GridLayout> directLayout;
  std::optional<std::vector<double>> directLevels;
  std::optional<std::vector<CellTint>> directCellTints;
  std::optional<std::vector<double>> secondaryLevels;
  std::optional<std::vector<CellTint>> secondaryTints;
};

// The pointer plane's own grid: 96 × 54 cells of one point.
GridLayout pointerPlaneGrid();

// Merges what the field adds over the message. The direct layer is the plane's strokes, or else
// the edit ink (then with its tints). The secondary layer is the comment ink, with the balls
// drawn into it, and the QR code's LEDs replacing both inside the code's square (or standing
// alone when nothing else is lit; dropped when the layer has levels without tints).
SignFieldLayers signFieldLayers(const SignFieldLayerInputs& inputs);

}  // namespace lumivane
