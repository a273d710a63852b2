#pragma once

#include "model/catalogs/cell_frame.h"
#include "model/catalogs/frame_band.h"
#include "model/catalogs/frame_descriptor.h"
#include "model/sign/overlay_presentation.h"

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace lumivane {

// A text band and where it goes.
struct FrameBandPlacement {
  FrameBand band;
  QRectF rect;

  friend bool operator==(const FrameBandPlacement&, const FrameBandPlacement&) = default;
};

// The board and band rectangles of a frame inside a stage. Coordinates are points with y
// growing downwards ("top" is a rectangle's minimum y); callers pass the stage as (0, 0, W, H).
// The minimum and maximum of a rectangle are taken of its normalised form, so a rectangle left
// with a negative size still has a well-defined edge. Pure functions; main thread by use.
struct FrameLayout {
  QRectF bounds;                          // the stage the layout was computed for
  QRectF contentRect;                     // where the LED board goes
  std::vector<FrameBandPlacement> bands;  // in drawing order

  // The whole-point rectangle the board's view occupies: the content rectangle rounded
  // outward. Every layer laid on the board's cells takes its grid from this size, the size the
  // board itself has, so that their cell counts agree.
  QRect boardRect() const { return contentRect.toAlignedRect(); }
  QSizeF boardSize() const { return QSizeF(boardRect().size()); }

  // The board rectangle of a descriptor before bands: its normalised insets, then its pitch
  // insets (a negative or unknown pitch counts as 0), kept at least one point in each direction.
  static QRectF contentRectFor(const FrameDescriptor& descriptor, const QRectF& bounds, double ledPitch);

  // The full layout. `extraBands` are measured against the descriptor's content rectangle and
  // push the board away from their edges; the descriptor's own bands fill its insets and are
  // dropped on edges an extra band already takes, and altogether when the LED frame is a
  // marquee (which runs along the board's top and bottom rows instead).
  static FrameLayout compute(const FrameDescriptor& descriptor, const CellFrame& ledFrame,
                             const std::vector<FrameBand>& extraBands, const QRectF& bounds, double ledPitch);

  // A band spans the whole stage along its edge; a band without its own size fills the strip
  // between the stage edge and the content, at least one point thick. Edges other than "bottom",
  // "left" and "right" count as "top".
  static QRectF bandRect(const FrameBand& band, const QRectF& bounds, const QRectF& content);
  // Moves the content away from each placed band in turn, keeping it at least one point in size.
  static QRectF shrinkContent(const std::vector<FrameBandPlacement>& placements, const QRectF& content,
                              const QRectF& bounds);
  // A rectangle less than one point wide (or high) becomes one point wide (or high), placed
  // inside the bounds; anything larger, even with a negative size, is left alone.
  static QRectF clampToBounds(const QRectF& rect, const QRectF& bounds);

  friend bool operator==(const FrameLayout&, const FrameLayout&) = default;
};

// The text a band shows: the message's first characters for "mainPrefix" (prefixMax of them,
// at least 1; without a limit 2 for short messages and a third of longer ones), the clock text
// for "clock", the caption (or the message when there is none) for "caption", and the message
// for any other role.
QString frameBandText(const FrameBand& band, const QString& message, const OverlayPresentation& presentation);

}  // namespace lumivane
