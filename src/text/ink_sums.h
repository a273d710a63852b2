#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <vector>

namespace lumivane {

// Summed-area tables of a text mask: entry (x, y) holds the sum of the mask's bytes over every
// pixel at or above row y and at or left of column x. With them the board finds how much ink
// any rectangle of the mask holds in four reads, whatever the rectangle's size. Sums wrap
// modulo 2^32; a rectangle's sum, found by differences, is exact while it stays below 2^32
// (over 16 million pixels of full ink).
//
// Both take blue, green, red, alpha bytes, top row first, `bytesPerRow` apart, and give
// nothing when the size is empty or the bytes end before the last pixel.

// One sum per pixel: the alpha bytes (the ink of premultiplied white text).
std::vector<std::uint32_t> summedInk(const QByteArray& bgraBytes, QSize size, std::int64_t bytesPerRow);
// Four sums per pixel, in the order red, green, blue, alpha (premultiplied colours).
std::vector<std::uint32_t> summedColours(const QByteArray& bgraBytes, QSize size, std::int64_t bytesPerRow);

// Whether the bytes hold the whole mask (as above) and every byte up to its last pixel is
// zero, so that every sum of it would be zero too.
bool isBlankMask(const QByteArray& bgraBytes, QSize size, std::int64_t bytesPerRow);

}  // namespace lumivane
