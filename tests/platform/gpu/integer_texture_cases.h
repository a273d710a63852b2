#pragma once

#include "platform/gpu/device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace lumivane::testing {

// Integer textures of each format, uploaded from bytes, and the values they must read back
// (3 × 1 texels): the GL and null devices must agree.
struct IntegerTextureCase {
  const char* what;
  gpu::PixelFormat format;
  std::vector<std::uint32_t> values;
};

inline std::vector<IntegerTextureCase> integerTextureCases() {
  return {{"one byte", gpu::PixelFormat::r8Uint, {1, 2, 255}},
          {"one word", gpu::PixelFormat::r32Uint, {7, 0x01020304, 0xFFFFFFFF}},
          {"four words", gpu::PixelFormat::rgba32Uint, {1, 2, 3, 4, 5, 6, 7, 8, 0xFFFFFFFF, 0, 65536, 9}}};
}

// The bytes that upload `c.values` in the texture's own format.
inline std::vector<std::uint8_t> uploadBytes(const IntegerTextureCase& c) {
  if (c.format == gpu::PixelFormat::r8Uint) return {c.values.begin(), c.values.end()};
  std::vector<std::uint8_t> bytes(c.values.size() * sizeof(std::uint32_t));
  std::memcpy(bytes.data(), c.values.data(), bytes.size());
  return bytes;
}

// Makes each case's texture on `device`, uploads it and checks what it reads back; a texture
// of another format reads back no integers.
inline void expectIntegerTexturesReadBack(gpu::Device& device) {
  for (const IntegerTextureCase& c : integerTextureCases()) {
    SCOPED_TRACE(c.what);
    auto texture = device.makeTexture({3, 1, c.format});
    ASSERT_NE(texture, nullptr);
    const std::vector<std::uint8_t> bytes = uploadBytes(c);
    ASSERT_TRUE(texture->replaceRegion({0, 0, 3, 1}, bytes, bytes.size()));
    EXPECT_EQ(texture->readUnsignedIntegers(), c.values);
    EXPECT_TRUE(texture->readBGRA8Pixels().empty());
  }
  auto colours = device.makeTexture({3, 1, gpu::PixelFormat::bgra8Unorm});
  ASSERT_NE(colours, nullptr);
  EXPECT_TRUE(colours->readUnsignedIntegers().empty());
}

}  // namespace lumivane::testing
