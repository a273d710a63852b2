#pragma once

#include "model/look/text_paint.h"
#include "text/cancellation_check.h"
#include "text/placed_text_run.h"

#include <QByteArray>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// Which pixels of a rasterised text belong to which visible character, and where each
// character's ink lies: what per-character paints and reveals work from. Any thread; calls
// share nothing.
struct TextPaintLayout {
  struct Prepared {
    // One per visible character that has ink, in run order, then character order.
    std::vector<TextPaintCluster> clusters;
    // Canvas width × height pixels of 4 bytes (blue, green, red, alpha), rows from the top:
    // a pixel covered by cluster i has red = (i + 1) mod 256, green = (i + 1) / 256 mod 256,
    // blue 0 and alpha 255; uncovered pixels are zero. Empty when not requested.
    QByteArray identifiers;
    // Per cluster: the ordinal of its character among the visible characters of all runs.
    std::vector<std::int64_t> sources;
    // Per cluster: the index of the run it came from.
    std::vector<std::int64_t> placementIndices;

    friend bool operator==(const Prepared&, const Prepared&) = default;
  };

  // The used rectangle of the string's layout: lines break only at newlines, no padding.
  // Empty when the string's font cannot be set.
  static QRectF measure(const StyledText& string);

  // Lays each run out at its point minus the offset on a canvas of the given size (truncated
  // to whole pixels) and finds its clusters; colour glyphs (emoji) take part only when
  // `includeColorGlyphs`, and the identifier map is drawn only when `drawIdentifiers`. No
  // value when the canvas is not at least one pixel each way or too large, or `isCancelled`
  // answers true (it is asked before each run and before each run's identifiers).
  static std::optional<Prepared> prepare(const std::vector<PlacedTextRun>& runs, bool includeColorGlyphs,
                                         bool drawIdentifiers, const CancellationCheck& isCancelled, double canvasWidth,
                                         double canvasHeight, double offsetX, double offsetY);
};

}  // namespace lumivane
