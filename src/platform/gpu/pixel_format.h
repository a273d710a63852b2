#pragma once

#include <cstddef>

namespace lumivane::gpu {

// Texture formats. bgra8Unorm holds four bytes per pixel in the order blue, green, red, alpha
// (the order of text masks and snapshots); rgba16Float four half floats in the order red,
// green, blue, alpha.
enum class PixelFormat { bgra8Unorm, rgba16Float };

constexpr std::size_t bytesPerPixel(PixelFormat format) { return format == PixelFormat::rgba16Float ? 8 : 4; }

// The format's name in log messages.
constexpr const char* pixelFormatName(PixelFormat format) {
  return format == PixelFormat::rgba16Float ? "rgba16Float" : "bgra8Unorm";
}

}  // namespace lumivane::gpu
