#pragma once

#include <cstddef>

// No GL object: a PixelFormat is a texture's GL internal format: bgra8Unorm GL_RGBA8 (moved as GL_BGRA),
// rgba16Float GL_RGBA16F, r32Uint GL_R32UI, rgba32Uint GL_RGBA32UI, r8Unorm GL_R8, r8Uint GL_R8UI.

namespace lumivane::gpu {

// Texture formats. bgra8Unorm holds four bytes per pixel in the order blue, green, red, alpha
// (the order of text masks and snapshots); rgba16Float four half floats in the order red,
// green, blue, alpha. r32Uint and rgba32Uint hold one and four unsigned 32-bit integers per
// pixel (sums and counts); shaders read them with texelFetch through a usampler2D, with no
// sampler object bound to their unit (a filtering sampler makes an integer texture read zero).
// r8Unorm holds one byte per pixel read as a fraction (a sampler2D's .r), r8Uint one unsigned
// byte read as an integer, always nearest, like the other integer formats.
enum class PixelFormat { bgra8Unorm, rgba16Float, r32Uint, rgba32Uint, r8Unorm, r8Uint };

constexpr std::size_t bytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::r8Unorm:
    case PixelFormat::r8Uint:
      return 1;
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
  return format == PixelFormat::r32Uint || format == PixelFormat::rgba32Uint || format == PixelFormat::r8Uint;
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
    case PixelFormat::r8Unorm:
      return "r8Unorm";
    case PixelFormat::r8Uint:
      return "r8Uint";
  }
  return "bgra8Unorm";
}

}  // namespace lumivane::gpu
