#pragma once

#include "stickers/led_sticker_asset.h"
#include "stickers/led_sticker_evaluation.h"

#include <QSizeF>

namespace lumivane {

// What a sticker layer of an object snapshot carries to be flattened: the asset, its evaluation
// at the frame's moment, and the raster size in pixels (whole numbers).
struct LEDStickerCompositeDescriptor {
  LEDStickerAsset asset;
  LEDStickerEvaluation evaluation;
  QSizeF rasterSize;

  friend bool operator==(const LEDStickerCompositeDescriptor&, const LEDStickerCompositeDescriptor&) = default;
};

}  // namespace lumivane
