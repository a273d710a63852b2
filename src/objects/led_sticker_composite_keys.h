#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace lumivane {

struct LEDStickerAsset;

// Names an asset's content for the upload caches: the sticker id, "#" and its content hash, so
// a changed asset never meets a stale upload and equal stickers share theirs; the id alone
// when the asset has no canonical encoding. The hash is computed afresh on every call.
std::string ledStickerAssetRef(const LEDStickerAsset& asset);

// One frame's coverage mask of a vector layer at one raster size.
struct LEDStickerMaskKey {
  std::string assetRef;
  std::int64_t layer = 0;
  std::int64_t frame = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  friend bool operator==(const LEDStickerMaskKey&, const LEDStickerMaskKey&) = default;
};

// One frame's index grid of an indexed layer.
struct LEDStickerGridKey {
  std::string assetRef;
  std::int64_t layer = 0;
  std::int64_t frame = 0;

  friend bool operator==(const LEDStickerGridKey&, const LEDStickerGridKey&) = default;
};

}  // namespace lumivane

template <>
struct std::hash<lumivane::LEDStickerMaskKey> {
  std::size_t operator()(const lumivane::LEDStickerMaskKey& key) const noexcept;
};

template <>
struct std::hash<lumivane::LEDStickerGridKey> {
  std::size_t operator()(const lumivane::LEDStickerGridKey& key) const noexcept;
};
