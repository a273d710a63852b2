#pragma once

#include "render/board/board_configuration.h"

#include <QSizeF>

namespace lumivane {

// What a preview draws of its configuration on a view of `points`, `elapsedSeconds` after it
// started showing it. The clocks move as a live board's do: the shader clock (rainbow hue,
// material sparkle) runs on from the configuration's `timestamp`, a live text effect's
// brightness follows it, and a scrolling text has scrolled for the elapsed time from where its
// head stands half-way across the view, so that the first picture already shows it.
BoardConfiguration previewFrame(const BoardConfiguration& configuration, QSizeF points, double elapsedSeconds);

}  // namespace lumivane
