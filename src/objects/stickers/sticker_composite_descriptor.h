#pragma once

#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_evaluation.h"

#include <QSizeF>

namespace lumivane {

// What a sticker layer of an object snapshot carries for the sticker compositor: the sticker,
// its state at the frame's moment and the size of the raster to flatten it into. The compositor
// flattens a sticker again only when this changes.
struct StickerCompositeDescriptor {
  StickerAsset asset;
  StickerEvaluation evaluation;
  QSizeF rasterSize;  // pixels, whole numbers

  // Equal assets, equal evaluations and exactly equal raster sizes (QSizeF's own comparison is
  // fuzzy; a NaN side is never equal).
  friend bool operator==(const StickerCompositeDescriptor& a, const StickerCompositeDescriptor& b) {
    return a.rasterSize.width() == b.rasterSize.width() && a.rasterSize.height() == b.rasterSize.height() &&
           a.evaluation == b.evaluation && a.asset == b.asset;
  }
};

}  // namespace lumivane
