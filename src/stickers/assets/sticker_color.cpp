/*
 * Converts palette colours between hex text and components. A byte n read as n / 255 is written as
 * n again, so valid text survives the round trip apart from letter case, surrounding space and a
 * redundant "ff" alpha.
 */
#include "stickers/assets/sticker_color.h"

#include "stickers/unicode_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lumivane {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

unsigned byteOf(double component) {
  // NaN fails both comparisons and becomes 0, which matters because converting NaN to an integer
  // is undefined. A component of 0.5 gives 127.5 and rounds to 128.
  const double clamped = component > 1 ? 1 : (component > 0 ? component : 0);
  return static_cast<unsigned>(std::round(clamped * 255));
}

bool isUnitComponent(double component) { return std::isfinite(component) && component >= 0 && component <= 1; }

}  // namespace

std::optional<StickerColor> StickerColor::fromHex(std::string_view text) {
  std::string_view digits = unicode_text::trimmed(text);
  if (!digits.starts_with('#')) return std::nullopt;
  digits.remove_prefix(1);
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t number = 0;
  for (const char c : digits) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    // The length check above allows at most eight digits, which exactly fill the 32 bits.
    number = number * 16 + static_cast<std::uint32_t>(digit);
  }
  // Pairs count from the right: "#FF8000" gives pair(2) = 1, pair(1) = 128 / 255 and pair(0) = 0.
  const auto pair = [&](int fromRight) { return static_cast<double>((number >> (8 * fromRight)) & 0xFF) / 255; };
  if (digits.size() == 6) return StickerColor{pair(2), pair(1), pair(0), 1};
  return StickerColor{pair(3), pair(2), pair(1), pair(0)};
}

std::string StickerColor::hexString() const {
  // Holds the longest form, "#" with eight digits, and the terminating zero.
  char text[10];
  const unsigned alpha = byteOf(a);
  if (alpha == 255) {
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byteOf(r), byteOf(g), byteOf(b));
  } else {
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byteOf(r), byteOf(g), byteOf(b), alpha);
  }
  return text;
}

bool StickerColor::isValid() const {
  return isUnitComponent(r) && isUnitComponent(g) && isUnitComponent(b) && isUnitComponent(a);
}

}  // namespace lumivane
