#pragma once

#include "render/board/board_configuration.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <memory>
#include <optional>

namespace lumivane {

class BoardRenderer;

namespace gpu {
class GLDevice;
class HeadlessEGLContext;
}  // namespace gpu

// Draws board configurations offscreen into pictures, on a headless GL context of its own with
// one board renderer that every picture reuses. The context, device and renderer are made by
// the first picture, on the thread that asks for it; every later picture and the destructor
// must come from that same thread, where the context stays current. Without GL (no EGL, no
// surfaceless platform, no OpenGL 4.3) it draws nothing and does not try again.
class OffscreenBoardDrawer {
 public:
  OffscreenBoardDrawer();
  ~OffscreenBoardDrawer();
  OffscreenBoardDrawer(const OffscreenBoardDrawer&) = delete;
  OffscreenBoardDrawer& operator=(const OffscreenBoardDrawer&) = delete;

  // The still frame of `configuration` on a view of `points`, drawn at `pixels` (the points
  // times the device pixel ratio): the grid is laid out in points, so a picture has the same
  // cells at any ratio. An opaque RGB32 picture whose device pixel ratio is pixels ÷ points,
  // or nothing when it cannot be drawn (no GL, the GPU gate closed, an empty size).
  std::optional<QImage> draw(const BoardConfiguration& configuration, QSizeF points, QSize pixels);

  // Lets go of the context, device and renderer, and with them the driver's threads and
  // compiled shaders, until the next picture makes them again. From the drawing thread.
  void release();

 private:
  bool ensureRenderer();

  std::shared_ptr<gpu::HeadlessEGLContext> context_;
  std::shared_ptr<gpu::GLDevice> device_;
  std::unique_ptr<BoardRenderer> renderer_;
  bool unavailable_ = false;
};

}  // namespace lumivane
