#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace lumivane {

struct StickerAsset;

// Names an asset's content for the upload caches: the sticker id, "#" and its content hash, so
// a changed asset never meets a stale upload and equal stickers share theirs; the id alone
// when the asset has no canonical encoding. The hash is computed afresh on every call.
std::string ledStickerAssetRef(const StickerAsset& asset);

// One frame's coverage mask of a vector layer at one raster size.
struct StickerMaskKey {
  std::string assetRef;
  std::int64_t layer = 0;
  std::int64_t frame = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  friend bool operator==(const StickerMaskKey&, const StickerMaskKey&) = default;
};

// One frame's index grid of an indexed layer.
struct StickerGridKey {
  std::string assetRef;
  std::int64_t layer = 0;
  std::int64_t frame = 0;

  friend bool operator==(const StickerGridKey&, const StickerGridKey&) = default;
};

}  // namespace lumivane

template <>
struct std::hash<lumivane::StickerMaskKey> {
  std::size_t operator()(const lumivane::StickerMaskKey& key) const noexcept;
};

template <>
struct std::hash<lumivane::StickerGridKey> {
  std::size_t operator()(const lumivane::StickerGridKey& key) const noexcept;
};
