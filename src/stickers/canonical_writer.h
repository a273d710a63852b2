// The writer of the canonical encodings that sticker and symbol content hashes digest.
#pragma once

#include "stickers/assets/sticker_paint.h"
#include "stickers/symbols/symbol_path.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivane {

// A count, cell or string too large for its field ends the encoding.
struct CanonicalOverflow {};

// Integers unsigned and doubles as their IEEE 754 bits, most significant byte first.
class CanonicalWriter {
 public:
  std::vector<std::uint8_t> bytes;

  void u8(std::uint8_t value) { bytes.push_back(value); }
  void u16(std::uint16_t value) { bigEndian(value, 2); }
  void u32(std::uint32_t value) { bigEndian(value, 4); }
  void f64(double value) { bigEndian(value == 0 ? 0 : std::bit_cast<std::uint64_t>(value), 8); }  // -0 as +0
  void boolean(bool value) { u8(value ? 1 : 0); }

  // Checks `count` against the largest value of the field before writing it.
  template <class Field, class Count>
  void count(Count value) {
    if (!std::in_range<Field>(value)) throw CanonicalOverflow{};
    if constexpr (sizeof(Field) == 1) u8(static_cast<std::uint8_t>(value));
    if constexpr (sizeof(Field) == 2) u16(static_cast<std::uint16_t>(value));
    if constexpr (sizeof(Field) == 4) u32(static_cast<std::uint32_t>(value));
  }

  void str16(std::string_view text) {
    count<std::uint16_t>(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
  }

  void paint(const StickerPaint& paint) {
    if (paint.kind == StickerPaint::Kind::rainbow) return u8(2);
    u8(1);
    f64(paint.color.r);
    f64(paint.color.g);
    f64(paint.color.b);
    f64(paint.color.a);
  }

  void op(const SymbolPath::Op& op) {
    if (const auto* m = std::get_if<SymbolPath::Move>(&op)) return point(1, m->x, m->y);
    if (const auto* l = std::get_if<SymbolPath::Line>(&op)) return point(2, l->x, l->y);
    if (const auto* q = std::get_if<SymbolPath::Quad>(&op)) {
      point(3, q->cx, q->cy);
      return coordinates(q->x, q->y);
    }
    if (const auto* c = std::get_if<SymbolPath::Cubic>(&op)) {
      point(4, c->c1x, c->c1y);
      coordinates(c->c2x, c->c2y);
      return coordinates(c->x, c->y);
    }
    u8(5);
  }

 private:
  void bigEndian(std::uint64_t value, int byteCount) {
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void coordinates(double x, double y) {
    f64(x);
    f64(y);
  }
  void point(std::uint8_t code, double x, double y) {
    u8(code);
    coordinates(x, y);
  }
};

}  // namespace lumivane
