/*
 * Builds summed-area tables over four-byte pixels in a single pass, and tells whether a mask is
 * all zero. The two table functions share one template and differ only in which bytes of a pixel
 * they pick. Everything first passes the same size check, so no read goes beyond the given bytes.
 */
#include "text/ink_sums.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace lumivane {
namespace {

// The bytes from the first pixel to the last one, or -1 when the geometry is not a mask's.
std::int64_t maskByteCount(QSize size, std::int64_t bytesPerRow) {
  if (size.width() <= 0 || size.height() <= 0 || bytesPerRow < std::int64_t{4} * size.width()) return -1;
  // The last row needs no padding after it: 10 by 3 pixels at 48 bytes per row need 48 * 2 + 40 =
  // 136 bytes.
  return bytesPerRow * (size.height() - 1) + std::int64_t{4} * size.width();
}

bool holdsMask(const QByteArray& bytes, QSize size, std::int64_t bytesPerRow) {
  const std::int64_t needed = maskByteCount(size, bytesPerRow);
  // The sign is tested first, since any byte count would be at least -1.
  return needed >= 0 && bytes.size() >= needed;
}

// Sums `channels` values per pixel, taken from each pixel's bytes at `offsets`.
template <std::size_t channels>
std::vector<std::uint32_t> summed(const QByteArray& bytes, QSize size, std::int64_t bytesPerRow,
                                  const std::array<int, channels>& offsets) {
  if (!holdsMask(bytes, size, bytesPerRow)) return {};
  const auto width = static_cast<std::size_t>(size.width());
  const auto height = static_cast<std::size_t>(size.height());
  std::vector<std::uint32_t> sums(width * height * channels);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* row = data + static_cast<std::size_t>(bytesPerRow) * y;
    std::uint32_t* out = sums.data() + y * width * channels;
    const std::uint32_t* above = y > 0 ? out - width * channels : nullptr;
    std::array<std::uint32_t, channels> rowSum{};
    for (std::size_t x = 0; x < width; ++x) {
      for (std::size_t c = 0; c < channels; ++c) {
        rowSum[c] += row[4 * x + static_cast<std::size_t>(offsets[c])];
        const std::size_t at = x * channels + c;
        // The row so far plus the entry above covers the whole rectangle: in a 2 by 2 mask of ones
        // the last entry is 2 + 2 = 4.
        out[at] = rowSum[c] + (above != nullptr ? above[at] : 0u);
      }
    }
  }
  return sums;
}

}  // namespace

std::vector<std::uint32_t> summedInk(const QByteArray& bgraBytes, QSize size, std::int64_t bytesPerRow) {
  return summed<1>(bgraBytes, size, bytesPerRow, {3});
}

std::vector<std::uint32_t> summedColours(const QByteArray& bgraBytes, QSize size, std::int64_t bytesPerRow) {
  return summed<4>(bgraBytes, size, bytesPerRow, {2, 1, 0, 3});
}

// Bytes too short for the mask count as not blank. Padding between rows is compared too, so a
// non-zero byte there also gives false.
bool isBlankMask(const QByteArray& bgraBytes, QSize size, std::int64_t bytesPerRow) {
  if (!holdsMask(bgraBytes, size, bytesPerRow)) return false;
  // Compared a block at a time against zeros: a board's blank emoji layer is megabytes long.
  static constexpr std::array<char, 4096> kZeros{};
  const auto count = static_cast<std::size_t>(maskByteCount(size, bytesPerRow));
  const char* data = bgraBytes.constData();
  // The last block may be shorter: 5000 bytes are compared as 4096 and then 904.
  for (std::size_t at = 0; at < count; at += kZeros.size()) {
    if (std::memcmp(data + at, kZeros.data(), std::min(kZeros.size(), count - at)) != 0) return false;
  }
  return true;
}

}  // namespace lumivane
