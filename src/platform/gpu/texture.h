#pragma once

#include "platform/gpu/pixel_format.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// gpu::Texture is a GL 2D texture object (glTexStorage2D, one level; glTexSubImage2D in, glGetTexImage
// out) drawn into through a framebuffer object, or a view's framebuffer wrapped as a render target.

namespace lumivane::gpu {

struct TextureDescriptor {
  int width = 0;   // pixels
  int height = 0;  // pixels
  PixelFormat pixelFormat = PixelFormat::bgra8Unorm;
};

// A rectangle of pixels; y counts rows from the top.
struct PixelRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A 2D image of one mip level. Row 0 is the top row everywhere: in uploaded and read-back
// bytes, at texture coordinate v = 0, and where a render pass draws clip-space y = +1.
// Contents are undefined until uploaded or drawn.
//
// Context thread only (see Device). Made by a Device; the GL object is freed when the last
// holder lets go.
class Texture {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return descriptor_.width; }
  int height() const { return descriptor_.height; }
  PixelFormat pixelFormat() const { return descriptor_.pixelFormat; }

  // Replaces the pixels of `region` with `bytes` in the texture's own format, top row first,
  // `bytesPerRow` apart. False, changing nothing, when the region is empty or not inside the
  // texture, `bytesPerRow` is shorter than a row or not a whole number of pixels, `bytes` ends
  // before the last row, or the texture cannot be written (a view's framebuffer).
  bool replaceRegion(const PixelRegion& region, std::span<const std::uint8_t> bytes, std::size_t bytesPerRow);

  // The whole texture as blue, green, red, alpha bytes, top row first, width × 4 bytes per row
  // (half floats are clamped to 0...1 and rounded; an r8Unorm byte reads as opaque grey). Waits for the work that draws
  // into it. Empty when the texture cannot be read (a view's framebuffer, an integer format).
  std::vector<std::uint8_t> readBGRA8Pixels() const;

  // An integer texture's values, one per channel, top row first, width × channels per row.
  // Waits for the work that draws into it. Empty for other formats or when it cannot be read.
  std::vector<std::uint32_t> readUnsignedIntegers() const;

 protected:
  explicit Texture(const TextureDescriptor& descriptor) : descriptor_(descriptor) {}
  // The arguments have been checked.
  virtual bool replaceCheckedRegion(const PixelRegion& region, const std::uint8_t* bytes, std::size_t bytesPerRow) = 0;
  virtual std::vector<std::uint8_t> readPixels() const = 0;
  // Called for integer formats only.
  virtual std::vector<std::uint32_t> readIntegers() const = 0;

 private:
  TextureDescriptor descriptor_;
};

// One byte per pixel as opaque grey blue, green, red, alpha pixels: how r8Unorm reads back.
std::vector<std::uint8_t> greyToBGRA8(std::span<const std::uint8_t> grey);

}  // namespace lumivane::gpu
