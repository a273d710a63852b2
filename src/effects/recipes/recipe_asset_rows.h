#pragma once

#include "model/catalogs/frame_descriptor.h"
#include "stickers/assets/sticker_asset.h"
#include "stickers/svg/sticker_view_box.h"
#include "stickers/symbols/symbol_definition_path.h"

#include <string>
#include <vector>

namespace lumivane {

// A symbol a recipe draws. Primitives name it by its asset reference.
struct RecipeSymbolAsset {
  std::string symbolID;
  std::string contentHash;
  StickerViewBox viewBox;
  std::vector<SymbolDefinitionPath> paths;
  FrameEdgeInsets opticalInsets;

  // The id, "#" and the content hash.
  std::string assetRef() const { return symbolID + "#" + contentHash; }

  friend bool operator==(const RecipeSymbolAsset&, const RecipeSymbolAsset&) = default;
};

// A sticker a recipe draws. Primitives name it by its asset reference.
struct RecipeStickerAsset {
  std::string stickerID;
  std::string contentHash;
  FrameEdgeInsets opticalInsets;
  StickerAsset asset;

  // The id, "#" and the content hash.
  std::string assetRef() const { return stickerID + "#" + contentHash; }

  friend bool operator==(const RecipeStickerAsset&, const RecipeStickerAsset&) = default;
};

}  // namespace lumivane
