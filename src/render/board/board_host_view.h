#pragma once

#include "platform/gpu/render_pass_descriptor.h"

#include <QSize>
#include <QSizeF>

#include <optional>

namespace lumivane {

// What a board did with one frame of its view.
enum class BoardFrameOutcome {
  committed,  // a new picture went into the view's current pass
  unchanged,  // nothing was drawn: the last committed picture is still this frame's
  none,       // nothing was drawn and there is nothing to show
};

// What a live board needs of the view it draws into: its size, its drawable, and the pause
// state and frame rate that the board's pacing sets. The hosted board widget is one; tests and
// offscreen surfaces provide their own.
//
// Main thread only.
class BoardHostView {
 public:
  virtual ~BoardHostView() = default;

  // The view's size in points.
  virtual QSizeF boundsSize() const = 0;
  virtual bool isInWindow() const = 0;
  // The drawable's size in pixels (the points times the device pixel ratio and the rendering
  // scale); empty while there is none.
  virtual QSize drawableSize() const = 0;

  // A paused view draws only when asked (draw(), or a repaint while set-needs-display is on);
  // a running one draws at its preferred rate.
  virtual bool isPaused() const = 0;
  virtual void setPaused(bool paused) = 0;
  virtual void setDrawsOnRequest(bool enabled) = 0;
  virtual void setPreferredFramesPerSecond(int framesPerSecond) = 0;
  // Paused because it cannot be seen (out of its window, empty, scrolled out of its scroll
  // area): the board's pacing cannot unpause it.
  virtual bool isSuspendedForVisibility() const = 0;

  // Draws one frame: the view calls the board's drawFrame as soon as it can.
  virtual void draw() = 0;
  // The pass that draws into this frame's drawable; no value while there is no drawable.
  virtual std::optional<gpu::RenderPassDescriptor> currentRenderPassDescriptor() = 0;
};

}  // namespace lumivane
