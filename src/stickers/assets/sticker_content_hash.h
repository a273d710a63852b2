#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

struct StickerAsset;

// The canonical bytes of what a sticker looks like and how it moves, hashed as its content
// hash: equal for assets that differ only in their id, version field, slot labels, provenance,
// or the spelling of their path data (paths are written as their parsed ops). Integers are
// unsigned, most significant byte first; doubles are their IEEE 754 bits, most significant
// byte first, with -0 written as +0; strings are a 16-bit byte count and UTF-8.
struct StickerContentHash {
  // "LSTK", version 1, the standardized view box, the slots, the primary slot, the layers and
  // the animation (0 without one, else 1 and its fields). None when a count, a cell or a
  // string exceeds what its field holds, or a path's data does not read. Pure.
  static std::optional<std::vector<std::uint8_t>> encode(const StickerAsset& asset);
};

}  // namespace lumivane
