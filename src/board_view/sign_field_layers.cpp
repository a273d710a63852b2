/*
 * Merges pointer strokes, edit ink, comments, balls and QR cells into two layers of per-cell
 * values. One grid is chosen first, and the QR cells, the comment ink and the balls are rendered
 * for it, so that their cell indices agree. The QR code goes in last because it overwrites what
 * lies in its square.
 */
#include "board_view/sign_field_layers.h"

#include "audience/audience_comment_ink.h"
#include "model/board/pointer_plane.h"

#include <algorithm>

namespace lumivane {

GridLayout pointerPlaneGrid() { return GridLayout{PointerPlane::kRows, PointerPlane::kColumns, QSizeF(1, 1)}; }

namespace {

// Replaces the cells of the QR square in `levels` and `tints` with the code's own cells.
void overlayQRSquare(const QRLEDRect& square, const QRLEDLayers& qr, std::int64_t columns, std::vector<double>& levels,
                     std::vector<CellTint>& tints) {
  // Cells past the shortest of the four arrays are skipped, so a short layer loses part of the
  // code instead of being overrun.
  const std::size_t size = std::min({levels.size(), tints.size(), qr.levels.size(), qr.tints.size()});
  for (std::int64_t y = square.y; y < square.y + square.side; ++y) {
    for (std::int64_t x = square.x; x < square.x + square.side; ++x) {
      // Cells are stored row by row: with 80 columns, x 3 on row 2 is cell 163.
      const auto index = static_cast<std::size_t>(y * columns + x);
      if (index >= size) continue;
      levels[index] = qr.levels[index];
      tints[index] = qr.tints[index];
    }
  }
}

}  // namespace

SignFieldLayers signFieldLayers(const SignFieldLayerInputs& inputs) {
  const GridLayout grid = inputs.planeLevels ? pointerPlaneGrid() : inputs.boardGrid;
  SignFieldLayers layers;

  std::optional<QRLEDLayers> qr;
  if (inputs.qrMatrix) qr = inputs.qrMatrix->ledLevels(grid, inputs.qrPlacement);

  if (!inputs.qrFillsBoard) {
    if (inputs.comments) {
      const AudienceInkSurface surface{grid.rows, grid.columns, grid.cellSize, inputs.contentSize};
      if (auto ink = renderAudienceCommentInk(*inputs.comments, surface, AudienceInkStyle::sign, true, 0)) {
        layers.secondaryLevels = std::move(ink->levels);
        layers.secondaryTints = std::move(ink->tints);
      }
    }
    if (inputs.balls) {
      BallField::rasterize(*inputs.balls, grid.rows, grid.columns, layers.secondaryLevels, layers.secondaryTints,
                           inputs.contentSize.width(), inputs.contentSize.height());
    }
  }

  if (qr) {
    if (!layers.secondaryLevels) {
      layers.secondaryLevels = std::move(qr->levels);
      layers.secondaryTints = std::move(qr->tints);
    } else if (layers.secondaryTints) {
      if (const auto square = QRMatrix::ledRect(inputs.qrMatrix->size, grid, inputs.qrPlacement)) {
        overlayQRSquare(*square, *qr, grid.columns, *layers.secondaryLevels, *layers.secondaryTints);
      }
    }
  }

  // Edit ink is laid out for the board's grid, so it is left out while the plane's grid is in use.
  if (inputs.planeLevels) {
    layers.directLevels = inputs.planeLevels;
  } else if (inputs.editInkLevels) {
    layers.directLevels = inputs.editInkLevels;
    layers.directCellTints = inputs.editInkTints;
  }
  // The levels are flat arrays, so either layer needs the grid to be read.
  if (layers.directLevels || layers.secondaryLevels) layers.directLayout = grid;
  return layers;
}

}  // namespace lumivane
