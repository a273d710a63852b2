#pragma once

#include "model/catalogs/danmaku_frame_descriptor.h"
#include "stickers/led_sticker_asset.h"
#include "stickers/led_sticker_view_box.h"
#include "stickers/led_symbol_definition_path.h"

#include <string>
#include <vector>

namespace lumivane {

// A symbol a recipe draws. Primitives name it by its asset reference.
struct LEDRecipeSymbolAsset {
  std::string symbolID;
  std::string contentHash;
  LEDStickerViewBox viewBox;
  std::vector<LEDSymbolDefinitionPath> paths;
  DanmakuFrameEdgeInsets opticalInsets;

  // The id, "#" and the content hash.
  std::string assetRef() const { return symbolID + "#" + contentHash; }

  friend bool operator==(const LEDRecipeSymbolAsset&, const LEDRecipeSymbolAsset&) = default;
};

// A sticker a recipe draws. Primitives name it by its asset reference.
struct LEDRecipeStickerAsset {
  std::string stickerID;
  std::string contentHash;
  DanmakuFrameEdgeInsets opticalInsets;
  LEDStickerAsset asset;

  // The id, "#" and the content hash.
  std::string assetRef() const { return stickerID + "#" + contentHash; }

  friend bool operator==(const LEDRecipeStickerAsset&, const LEDRecipeStickerAsset&) = default;
};

}  // namespace lumivane
