#pragma once

#include <optional>

namespace lumivane {

// Where the banner of a board has scrolled to, shared (through a std::shared_ptr) by the board
// field or comment that created it and the renderer that draws the banner. The renderer writes it
// each time it applies a configuration carrying it; layers that move with the banner read it.
// Main thread only.
struct ScrollExportClock {
  double traveled = 0;                  // points scrolled, as the renderer's scroll distance
  std::optional<double> textPaintTime;  // media-clock seconds of the renderer's last apply
};

}  // namespace lumivane
