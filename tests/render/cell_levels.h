#pragma once

// The lit cells of a board as its cell passes decided them, read back from a still frame, and
// their connected parts: what a viewer sees of the text on an LED grid.

#include "board_test_support.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <QSizeF>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace lumivane::testing {

// The level of every cell, row by row (0 ... 255).
struct CellLevels {
  int columns = 0;
  int rows = 0;
  std::vector<int> levels;

  int at(int column, int row) const { return levels[static_cast<std::size_t>(row * columns + column)]; }
  bool lit(int column, int row) const { return at(column, row) >= 253; }
  bool dark(int column, int row) const { return at(column, row) <= 2; }
  // The lit columns of a row.
  std::vector<int> litColumns(int row) const {
    std::vector<int> columnsLit;
    for (int column = 0; column < columns; ++column) {
      if (lit(column, row)) columnsLit.push_back(column);
    }
    return columnsLit;
  }
  // The smallest rectangle of cells holding every lit cell: an empty rectangle when none is lit.
  struct Bounds {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
  };
  Bounds litBounds() const {
    Bounds bounds{columns, rows, -1, -1};
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (!lit(column, row)) continue;
        bounds.left = std::min(bounds.left, column);
        bounds.right = std::max(bounds.right, column);
        bounds.top = std::min(bounds.top, row);
        bounds.bottom = std::max(bounds.bottom, row);
      }
    }
    return bounds;
  }
  // Cells neither fully lit nor dark.
  int halfLit() const {
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](int v) { return v > 2 && v < 253; }));
  }
};

// Draws a still frame of `view` on a board of `viewSize` points and reads back its cell levels.
inline std::optional<CellLevels> drawnCellLevels(const std::shared_ptr<gpu::GLDevice>& device,
                                                 const BoardConfiguration& view, QSizeF viewSize) {
  BoardRenderer renderer(device);
  loadStillFrame(renderer, view, viewSize);
  if (!renderer.renderSnapshotPixelBuffer(static_cast<int>(viewSize.width()), static_cast<int>(viewSize.height())))
    return std::nullopt;
  const auto& texture = renderer.cellLightTexture();
  if (!texture) return std::nullopt;
  const std::vector<std::uint8_t> bgra = texture->readBGRA8Pixels();
  CellLevels cells{texture->width(), texture->height(), {}};
  for (std::size_t at = 3; at < bgra.size(); at += 4) cells.levels.push_back(bgra[at]);
  return cells;
}

// The cell levels of `message` held still on a classic board of `field` points with square
// cells of `pitch` points, at `textScale` in the board's own font: text as a viewer of the sign
// sees it, without the motion or effects that would move it between cells.
inline std::optional<CellLevels> drawnMessageCells(const std::shared_ptr<gpu::GLDevice>& device, const QString& message,
                                                   double textScale, double pitch, QSizeF field) {
  BoardConfiguration view;
  view.materialStyle = MaterialStyle::classic;
  view.playbackMode = PlaybackMode::still;
  view.ledPitch = pitch;
  view.isCameraSafe = true;
  view.textScale = textScale;
  view.message = message;
  return drawnCellLevels(device, view, field);
}

// Cells that are lit (`wantLit`) or not, grouped into connected parts (8 or 4 neighbours): the
// part of every cell (-1 for cells of the other kind) and whether each part touches the board's
// edge.
struct CellParts {
  std::vector<int> partOfCell;
  std::vector<bool> touchesEdge;
};

inline CellParts labelledParts(const CellLevels& cells, bool wantLit, bool eightNeighbours) {
  CellParts parts{std::vector<int>(cells.levels.size(), -1), {}};
  std::vector<int>& part = parts.partOfCell;
  std::vector<bool>& touchesEdge = parts.touchesEdge;
  for (int row = 0; row < cells.rows; ++row) {
    for (int column = 0; column < cells.columns; ++column) {
      const auto index = static_cast<std::size_t>(row * cells.columns + column);
      if (part[index] >= 0 || cells.lit(column, row) != wantLit) continue;
      const int id = static_cast<int>(touchesEdge.size());
      touchesEdge.push_back(false);
      std::queue<std::pair<int, int>> open;
      open.push({column, row});
      part[index] = id;
      while (!open.empty()) {
        const auto [c, r] = open.front();
        open.pop();
        if (c == 0 || r == 0 || c == cells.columns - 1 || r == cells.rows - 1) touchesEdge[id] = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!eightNeighbours && dx != 0 && dy != 0)) continue;
            const int nc = c + dx;
            const int nr = r + dy;
            if (nc < 0 || nr < 0 || nc >= cells.columns || nr >= cells.rows) continue;
            const auto next = static_cast<std::size_t>(nr * cells.columns + nc);
            if (part[next] >= 0 || cells.lit(nc, nr) != wantLit) continue;
            part[next] = id;
            open.push({nc, nr});
          }
        }
      }
    }
  }
  return parts;
}

// Whether each connected part (as `labelledParts` groups them) touches the board's edge.
inline std::vector<bool> connectedParts(const CellLevels& cells, bool wantLit, bool eightNeighbours) {
  return labelledParts(cells, wantLit, eightNeighbours).touchesEdge;
}

// The pieces of lit text (cells touching at an edge or a corner belong together).
inline int litParts(const CellLevels& cells) { return static_cast<int>(connectedParts(cells, true, true).size()); }

// Dark areas enclosed by lit cells: the open counters of the text.
inline int enclosedDarkParts(const CellLevels& cells) {
  const std::vector<bool> dark = connectedParts(cells, false, false);
  return static_cast<int>(std::count(dark.begin(), dark.end(), false));
}

}  // namespace lumivane::testing
