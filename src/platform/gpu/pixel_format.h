#pragma once

#include <cstddef>

namespace lumivane::gpu {

// Texture formats. bgra8Unorm holds four bytes per pixel in the order blue, green, red, alpha
// (the order of text masks and snapshots); rgba16Float four half floats in the order red,
// green, blue, alpha. r32Uint and rgba32Uint hold one and four unsigned 32-bit integers per
// pixel (sums and counts); shaders read them with texelFetch through a usampler2D, with no
// sampler object bound to their unit (a filtering sampler makes an integer texture read zero).
enum class PixelFormat { bgra8Unorm, rgba16Float, r32Uint, rgba32Uint };

constexpr std::size_t bytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::bgra8Unorm:
    case PixelFormat::r32Uint:
      return 4;
    case PixelFormat::rgba16Float:
      return 8;
    case PixelFormat::rgba32Uint:
      return 16;
  }
  return 4;
}

// Whether a format holds integers, which cannot be read back as colours or blended.
constexpr bool isIntegerFormat(PixelFormat format) {
  return format == PixelFormat::r32Uint || format == PixelFormat::rgba32Uint;
}

// The format's name in log messages.
constexpr const char* pixelFormatName(PixelFormat format) {
  switch (format) {
    case PixelFormat::bgra8Unorm:
      return "bgra8Unorm";
    case PixelFormat::rgba16Float:
      return "rgba16Float";
    case PixelFormat::r32Uint:
      return "r32Uint";
    case PixelFormat::rgba32Uint:
      return "rgba32Uint";
  }
  return "bgra8Unorm";
}

}  // namespace lumivane::gpu
