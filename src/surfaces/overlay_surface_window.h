#pragma once

#include "render/board/board_configuration.h"
#include "surfaces/connected_display.h"

#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

namespace lumivane {

class WindowSystemEffects;

// The window of one comment overlay surface and the board view that fills it, as the surface
// drives it; tests replace it. Main thread only.
class OverlaySurfaceWindow {
 public:
  virtual ~OverlaySurfaceWindow() = default;

  // The board view's size in points.
  virtual QSizeF boardSize() const = 0;
  // The refresh rate of the screen showing the window; none when it is on no screen.
  virtual std::optional<double> screenFramesPerSecond() const = 0;
  // Stores the board configuration and applies it; `forDraw` when a frame is being drawn right
  // now (inside beforeDraw), so that no further draw is asked for.
  virtual void setConfiguration(BoardConfiguration configuration, bool forDraw) = 0;
  // Draws continuously from now on, except while the view cannot be seen; the next
  // configuration that stops the board's clock pauses it again.
  virtual void runContinuously() = 0;
  // One frame as soon as possible: beforeDraw, then the board.
  virtual void draw() = 0;
  // Shows the window above the others without giving it the keyboard.
  virtual void orderFront() = 0;

  // Called at the start of every frame of the view.
  std::function<void()> beforeDraw;
  // Called when the view's laid-out size changed or it became visible again.
  std::function<void()> onLayout;
};

// Makes the window of one display, not yet shown: covering the display's area, translucent,
// above other windows and closed to input. None where the window system cannot draw boards.
using OverlayWindowFactory =
    std::function<std::unique_ptr<OverlaySurfaceWindow>(const ConnectedDisplay& display, WindowSystemEffects& effects)>;

// The desktop's overlay window: a board view at half resolution over a transparent background.
std::unique_ptr<OverlaySurfaceWindow> makeBoardOverlayWindow(const ConnectedDisplay& display,
                                                             WindowSystemEffects& effects);

}  // namespace lumivane
