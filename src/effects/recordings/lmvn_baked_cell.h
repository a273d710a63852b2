#pragma once

#include <cstddef>
#include <cstdint>

namespace lumivane {

// One LED cell of a recording's plane: the bytes that the record channels write, in their
// order. The rainbow phase is per frame, not per cell.
struct LmvnBakedCell {
  // cellFlags values.
  static constexpr std::uint8_t kPrimaryRainbowFlag = 1;
  static constexpr std::uint8_t kSecondaryRainbowFlag = 2;

  std::uint8_t primaryDrive = 0;    // channel 1
  std::uint8_t secondaryDrive = 0;  // channel 2
  std::uint8_t tintR = 0;           // channel 4
  std::uint8_t tintG = 0;
  std::uint8_t tintB = 0;
  std::uint8_t secTintR = 0;  // channel 8
  std::uint8_t secTintG = 0;
  std::uint8_t secTintB = 0;
  std::uint8_t glyphR = 0;  // channel 16
  std::uint8_t glyphG = 0;
  std::uint8_t glyphB = 0;
  std::uint8_t glyphA = 0;
  std::uint8_t presence = 0;  // channel 32
  std::uint8_t bevel = 0;
  std::uint8_t cellFlags = 0;  // channel 64
  std::uint8_t reserved = 0;   // no channel writes it

  // Where a channel's bytes start within the cell.
  static constexpr std::size_t offsetOf(std::uint16_t channel) {
    switch (channel) {
      case 1:
        return 0;
      case 2:
        return 1;
      case 4:
        return 2;
      case 8:
        return 5;
      case 16:
        return 8;
      case 32:
        return 12;
      default:
        return 14;  // 64
    }
  }

  friend bool operator==(const LmvnBakedCell&, const LmvnBakedCell&) = default;
};
static_assert(sizeof(LmvnBakedCell) == 16);

}  // namespace lumivane
