#pragma once

#include "platform/date.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace lumivane {

class BoardRenderer;
class InstalledFonts;
class SignModel;
class SignLook;

namespace gpu {
class GLDevice;
class HeadlessEGLContext;
}  // namespace gpu

// The picture of the board that the remote page shows ("/frame.png"): the sign drawn offscreen
// by the board renderer and encoded as an 8-bit sRGB PNG.
//
// It draws on a headless GL context of its own, made on the first picture together with one
// renderer that every later picture reuses (a failure to make them is retried on the next
// picture). Main thread only.
class BoardPNG {
 public:
  BoardPNG();
  ~BoardPNG();
  BoardPNG(const BoardPNG&) = delete;
  BoardPNG& operator=(const BoardPNG&) = delete;

  // The board of `model` in the look's material at `now` (boardPNGConfiguration), `width` ×
  // `height` pixels; a scrolling message has scrolled for the time since this object's first
  // picture, so successive pictures show it moving. Nothing when no GL device can be made,
  // the renderer draws nothing (before the application has launched, a size that is not
  // positive) or encoding fails.
  std::optional<QByteArray> render(const SignModel& model, const SignLook& look, InstalledFonts& fonts, int width,
                                   int height, Date now);

 private:
  // Makes the context, device and renderer when there are none; false when that fails.
  bool ensureRenderer();

  std::shared_ptr<gpu::HeadlessEGLContext> context_;
  std::shared_ptr<gpu::GLDevice> device_;
  std::unique_ptr<BoardRenderer> renderer_;
  std::optional<Date> firstPictureDate_;
};

}  // namespace lumivane
