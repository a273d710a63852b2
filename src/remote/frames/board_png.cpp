#include "remote/frames/board_png.h"

#include "model/board/banner_scroll.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/gpu_error.h"
#include "remote/frames/board_png_configuration.h"
#include "render/board/board_renderer.h"
#include "render/still/still_frame.h"

#include <QBuffer>
#include <QImage>
#include <QOpenGLContext>
#include <QSizeF>

#include <algorithm>
#include <cstring>

namespace lumivane {
namespace {

// Holds the headless context current for one piece of work. A board window's Qt context may be
// current on the main thread: Qt is told to let it go first, so its own record of the current
// context stays true and the next paint makes that context current again. The device makes the
// headless context current whenever it needs it; it is let go at the end of the scope.
class HeadlessContextScope {
 public:
  explicit HeadlessContextScope(std::shared_ptr<gpu::HeadlessEGLContext>& context) : context_(context) {
    if (QOpenGLContext* qtContext = QOpenGLContext::currentContext()) qtContext->doneCurrent();
  }
  ~HeadlessContextScope() {
    if (context_) context_->doneCurrent();
  }
  HeadlessContextScope(const HeadlessContextScope&) = delete;
  HeadlessContextScope& operator=(const HeadlessContextScope&) = delete;

 private:
  std::shared_ptr<gpu::HeadlessEGLContext>& context_;
};

std::optional<QByteArray> encodedPNG(const BoardRenderer::SnapshotPixelBuffer& pixels) {
  // Blue, green, red, alpha bytes are a little-endian 0xAARRGGBB word per pixel. The board is
  // drawn over opaque black, so the picture is stored without alpha.
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 4;
  for (int y = 0; y < pixels.height; ++y) {
    std::memcpy(image.scanLine(y), pixels.bgraBytes.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // zlib's default level (Qt's quality -1): a picture is encoded at most once per board frame
  // however many pages ask for it (BoardPNGCache), so the smaller download for every page is
  // worth the encoder's time.
  constexpr int kDefaultCompressionQuality = -1;
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", kDefaultCompressionQuality)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

BoardPNG::BoardPNG() = default;

BoardPNG::~BoardPNG() {
  if (!context_) return;
  // The renderer's GL objects go while their context is current.
  HeadlessContextScope scope(context_);
  context_->makeCurrent();
  renderer_.reset();
  device_.reset();
}

bool BoardPNG::ensureRenderer() {
  if (renderer_) return true;
  try {
    context_ = gpu::HeadlessEGLContext::create();
    device_ = gpu::GLDevice::create(context_);
  } catch (const gpu::GPUError&) {
    // No GL here (no GPU, no surfaceless EGL): the next picture tries again.
    device_.reset();
    context_.reset();
    return false;
  }
  renderer_ = std::make_unique<BoardRenderer>(device_);
  return true;
}

std::optional<QByteArray> BoardPNG::render(const SignModel& model, const SignLook& look, InstalledFonts& fonts,
                                           int width, int height, Date now) {
  if (width <= 0 || height <= 0) return std::nullopt;
  HeadlessContextScope scope(context_);
  if (!ensureRenderer()) return std::nullopt;
  if (!firstPictureDate_) firstPictureDate_ = now;

  // A scrolling message starts half-way in, so the first picture already shows it.
  const double entrySeconds =
      width / 2.0 / (kBannerScrollPointsPerSecond * std::max(model.scrollSpeedMultiplier(), 0.01));
  const BoardConfiguration view = boardPNGConfiguration(model, look.materialStyle(), fonts, now,
                                                        entrySeconds + now.secondsSince(*firstPictureDate_));
  loadStillFrame(*renderer_, view, QSizeF(width, height));
  const auto pixels = renderer_->renderSnapshotPixelBuffer(width, height);
  if (!pixels) return std::nullopt;
  return encodedPNG(*pixels);
}

}  // namespace lumivane
