/*
 * Turns sticker cache keys into hash values by folding the asset reference's string hash with the
 * key's numbers, one after another.
 */
#include "objects/stickers/sticker_composite_keys.h"

#include "stickers/assets/sticker_asset.h"

#include <initializer_list>

namespace lumivane {
namespace {

// Mixes in the running seed, so order counts: layer 1, frame 2 and layer 2, frame 1 take different
// paths.
std::size_t combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t hashParts(const std::string& ref, std::initializer_list<std::int64_t> numbers) {
  std::size_t seed = std::hash<std::string>{}(ref);
  for (std::int64_t number : numbers) seed = combine(seed, std::hash<std::int64_t>{}(number));
  return seed;
}

}  // namespace

std::string ledStickerAssetRef(const StickerAsset& asset) {
  // The hash is optional; it is computed once here and tested before it is dereferenced.
  const auto hash = asset.contentHash();
  return hash ? asset.stickerID + '#' + *hash : asset.stickerID;
}

}  // namespace lumivane

std::size_t std::hash<lumivane::StickerMaskKey>::operator()(const lumivane::StickerMaskKey& key) const noexcept {
  return lumivane::hashParts(key.assetRef, {key.layer, key.frame, key.width, key.height});
}

std::size_t std::hash<lumivane::StickerGridKey>::operator()(const lumivane::StickerGridKey& key) const noexcept {
  return lumivane::hashParts(key.assetRef, {key.layer, key.frame});
}
