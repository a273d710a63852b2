/*
 * Checks uploads and integer reads here once, so that the virtual functions doing the actual
 * transfer are reached only with arguments they can rely on.
 */
#include "platform/gpu/texture.h"

namespace lumivane::gpu {

bool Texture::replaceRegion(const PixelRegion& region, std::span<const std::uint8_t> bytes, std::size_t bytesPerRow) {
  if (region.width <= 0 || region.height <= 0 || region.x < 0 || region.y < 0) return false;
  // 64-bit sums: the sides are ints, so no sum of two can wrap.
  if (std::int64_t{region.x} + region.width > width() || std::int64_t{region.y} + region.height > height())
    return false;
  const std::size_t pixelBytes = bytesPerPixel(pixelFormat());
  const std::size_t rowBytes = static_cast<std::size_t>(region.width) * pixelBytes;
  // GL measures the source row length in whole pixels.
  if (bytesPerRow < rowBytes || bytesPerRow % pixelBytes != 0) return false;
  // The last row needs no padding: 3 by 2 pixels of 4 bytes, 16 bytes apart, need 1 * 16 + 12 = 28
  // bytes. The height is at least 1 here, so the subtraction cannot wrap.
  const std::size_t needed = (static_cast<std::size_t>(region.height) - 1) * bytesPerRow + rowBytes;
  if (bytes.size() < needed) return false;
  return replaceCheckedRegion(region, bytes.data(), bytesPerRow);
}

std::vector<std::uint8_t> Texture::readBGRA8Pixels() const { return readPixels(); }

std::vector<std::uint32_t> Texture::readUnsignedIntegers() const {
  // Keeps the promise that readIntegers is called for integer formats only.
  if (!isIntegerFormat(pixelFormat())) return {};
  return readIntegers();
}

std::vector<std::uint8_t> greyToBGRA8(std::span<const std::uint8_t> grey) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(grey.size() * 4);
  for (std::uint8_t level : grey) pixels.insert(pixels.end(), {level, level, level, 255});
  return pixels;
}

}  // namespace lumivane::gpu
