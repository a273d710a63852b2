#include "render/still/offscreen_board_drawer.h"

#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/gpu_error.h"
#include "platform/gpu/gpu_log.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <cstring>

namespace lumivane {

OffscreenBoardDrawer::OffscreenBoardDrawer() = default;

OffscreenBoardDrawer::~OffscreenBoardDrawer() { release(); }

void OffscreenBoardDrawer::release() {
  if (!context_) return;
  // The renderer's GL objects go while their context is current.
  context_->makeCurrent();
  renderer_.reset();
  device_.reset();
  context_->doneCurrent();
  context_.reset();
}

bool OffscreenBoardDrawer::ensureRenderer() {
  if (renderer_) return true;
  if (unavailable_) return false;
  try {
    context_ = gpu::HeadlessEGLContext::create();
    device_ = gpu::GLDevice::create(context_);
  } catch (const gpu::GPUError& error) {
    // A process without GL stays without it: its pictures are not drawn.
    qCWarning(lcGPU).noquote() << "Board pictures cannot be drawn offscreen:"
                               << QString::fromStdString(error.description());
    device_.reset();
    context_.reset();
    unavailable_ = true;
    return false;
  }
  renderer_ = std::make_unique<BoardRenderer>(device_);
  return true;
}

std::optional<QImage> OffscreenBoardDrawer::draw(const BoardConfiguration& configuration, QSizeF points, QSize pixels) {
  if (pixels.isEmpty() || points.isEmpty() || !ensureRenderer()) return std::nullopt;
  loadStillFrame(*renderer_, configuration, points);
  const auto snapshot = renderer_->renderSnapshotPixelBuffer(pixels.width(), pixels.height());
  if (!snapshot) return std::nullopt;
  // Blue, green, red, alpha bytes are a little-endian 0xAARRGGBB word per pixel; the board is
  // drawn over opaque black, so the picture needs no alpha.
  QImage picture(snapshot->width, snapshot->height, QImage::Format_RGB32);
  if (picture.isNull()) return std::nullopt;
  const std::size_t rowBytes = static_cast<std::size_t>(snapshot->width) * 4;
  for (int y = 0; y < snapshot->height; ++y) {
    std::memcpy(picture.scanLine(y), snapshot->bgraBytes.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  }
  picture.setDevicePixelRatio(static_cast<double>(pixels.height()) / points.height());
  return picture;
}

}  // namespace lumivane
