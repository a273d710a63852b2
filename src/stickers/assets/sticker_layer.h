#pragma once

#include "platform/json.h"
#include "stickers/svg/sticker_view_box.h"
#include "stickers/symbols/symbol_definition_path.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// Where a layer sits in view-box units before animation moves it: a translation, a rotation in
// degrees and scales about the anchor. Every field defaults to the identity.
struct StickerLayerTransform {
  double tx = 0;
  double ty = 0;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double anchorX = 0;
  double anchorY = 0;

  static const StickerLayerTransform& identity();

  // Strict (unknown keys: "layer.transform.<key>"): every key an optional number. Throws
  // StickerError and DecodingError.
  static StickerLayerTransform fromJson(const Json& json);
  // Only the fields that differ from the identity, in the order of the fields.
  Json toJson() const;

  friend bool operator==(const StickerLayerTransform&, const StickerLayerTransform&) = default;
};

// One picture of an indexed layer: a grid of cells, row after row, each the index of a palette
// slot in slot order or 255 for none, shown for `holdSeconds` when no track picks the frame.
struct StickerIndexedFrame {
  std::int64_t cols = 0;
  std::int64_t rows = 0;
  double holdSeconds = 0;
  std::vector<std::int64_t> cells;

  // Strict (unknown keys: "frame.indexed.<key>"): "cols", "rows", "hold" and "cells", all
  // required. Throws StickerError and DecodingError.
  static StickerIndexedFrame fromJson(const Json& json);
  // "cols", "rows", "hold", "cells".
  Json toJson() const;

  friend bool operator==(const StickerIndexedFrame&, const StickerIndexedFrame&) = default;
};

// One layer of a sticker's stack: vector frames filled with one palette slot's paint, or
// indexed pixel frames whose cells pick slots.
struct StickerLayer {
  struct Vector {
    std::string slot;
    std::vector<std::vector<SymbolDefinitionPath>> frames;
    friend bool operator==(const Vector&, const Vector&) = default;
  };
  struct Indexed {
    std::vector<StickerIndexedFrame> frames;
    friend bool operator==(const Indexed&, const Indexed&) = default;
  };

  std::string id;
  StickerLayerTransform baseTransform;
  bool defaultVisibility = true;
  std::variant<Vector, Indexed> content;

  // Strict (unknown keys: "layer.<key>", of a path "layer.path.<key>"): "id", "transform"
  // (identity), "visible" (true), "kind". A vector layer reads "slot", then "frames" (arrays of
  // path objects) or, without it, "paths" as its only frame; without either it is invalid
  // "layer.<id>.frames". A path's "rule" is "winding" (also when absent) or "evenOdd", another
  // is unsupported "layer.path.rule.<name>". An indexed layer reads only "frames". Another kind
  // is unsupported "layer.kind.<kind>". Throws StickerError and DecodingError.
  static StickerLayer fromJson(const Json& json);
  // "id", "transform" unless the identity, "visible" only when false, "kind", then "slot" and
  // "frames" (never "paths"), each path with its "rule".
  Json toJson() const;

  // The coverage of one vector frame on a `width` × `height` grid over the view box (its
  // minimum y on the first row): one byte per pixel, 0 outside to 255 inside, anti-aliased,
  // each path filled by its own rule and the fills accumulated; rows of exactly `width` bytes,
  // top row first. Paths whose data does not read are skipped. None for a size that is not
  // positive or too large to allocate, a view box without area, or when no path was filled.
  static std::optional<std::vector<std::uint8_t>> vectorMask(std::span<const SymbolDefinitionPath> paths,
                                                             const StickerViewBox& viewBox, std::int64_t width,
                                                             std::int64_t height);

  friend bool operator==(const StickerLayer&, const StickerLayer&) = default;
};

}  // namespace lumivane
