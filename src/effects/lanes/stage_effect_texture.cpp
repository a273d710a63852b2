/*
 * Checks a raster's sides and byte count before any GPU work, then copies it into a new texture,
 * so a caller gets a filled texture or an exception.
 */
#include "effects/lanes/stage_effect_texture.h"

#include "objects/object_render_error.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace lumivane {

std::shared_ptr<gpu::Texture> makeStageEffectMaskTexture(gpu::Device& device, const QByteArray& pixels, double width,
                                                         double height) {
  // Sides beyond any texture are refused here, before they could overflow the byte count.
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 || width > 1 << 20 ||
      height > 1 << 20) {
    throw ObjectRenderError::invalidSource();
  }
  // Fractions are dropped: 120.7 × 40.2 becomes 120 × 40, which then needs exactly 19200 bytes.
  const auto w = static_cast<std::int64_t>(width);
  const auto h = static_cast<std::int64_t>(height);
  // The product is taken in 64 bits because the largest accepted sides give 2^42 bytes.
  if (static_cast<std::int64_t>(pixels.size()) != w * h * 4) throw ObjectRenderError::invalidSource();
  auto texture = device.makeTexture({static_cast<int>(w), static_cast<int>(h), gpu::PixelFormat::bgra8Unorm});
  if (!texture) throw ObjectRenderError::cannotAllocateTexture();
  const auto bytes =
      std::span(reinterpret_cast<const std::uint8_t*>(pixels.constData()), static_cast<std::size_t>(pixels.size()));
  // The stride is w × 4, so rows must follow each other without padding.
  if (!texture->replaceRegion({0, 0, static_cast<int>(w), static_cast<int>(h)}, bytes,
                              static_cast<std::size_t>(w) * 4)) {
    throw ObjectRenderError::cannotAllocateTexture();
  }
  return texture;
}

}  // namespace lumivane
