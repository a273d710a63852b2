#pragma once

#include "stickers/led_sticker_animation.h"
#include "stickers/led_sticker_layer.h"
#include "stickers/led_sticker_paint.h"
#include "stickers/led_symbol_motion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumivane {

struct LEDStickerAsset;
struct LEDStickerObjectRef;

// Maps a point (x, y) of layer space to (a·x + c·y + tx, b·x + d·y + ty) in view-box space.
struct LEDStickerAffine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scaled, then rotated about the anchor, then moved: the anchor lands on anchor + (tx, ty).
  static LEDStickerAffine of(const LEDStickerLayerTransform& transform);

  friend bool operator==(const LEDStickerAffine&, const LEDStickerAffine&) = default;
};

struct LEDStickerSlotEvaluation {
  std::string slotID;
  LEDStickerPaint paint;
  double paletteIntensity = 1;

  friend bool operator==(const LEDStickerSlotEvaluation&, const LEDStickerSlotEvaluation&) = default;
};

struct LEDStickerLayerEvaluation {
  std::string layerID;
  LEDStickerLayerTransform transform;
  LEDStickerAffine affine;
  double opacity = 1;
  double intensity = 1;
  bool isVisible = true;
  std::int64_t frameIndex = 0;
  // A vector layer whose slot is in the palette: the slot's index and its evaluated paint.
  std::optional<std::int64_t> paletteSlotIndex;
  std::optional<LEDStickerPaint> paint;
  std::optional<double> paletteIntensity;

  friend bool operator==(const LEDStickerLayerEvaluation&, const LEDStickerLayerEvaluation&) = default;
};

// A sticker at one moment for one placement: one entry per palette slot and per layer, in the
// asset's order. Equal inputs give equal evaluations, which lets drawing skip an unchanged one.
struct LEDStickerEvaluation {
  double localTime = 0;
  std::vector<LEDStickerSlotEvaluation> slotList;  // (`slots` is one of Qt's keyword macros)
  std::vector<LEDStickerLayerEvaluation> layers;

  // `motionTime` is the clock of sticker motion (none without one), `elapsed` the seconds
  // since the placement appeared, which alone drives a `once` animation. Without a clock, a
  // finite clock time, or under the `still` policy the animation shows its poster time. Only
  // the reference's animation seed and palette overrides are read; the first track for each
  // target and parameter is the one consulted. Pure; never fails.
  static LEDStickerEvaluation evaluate(const LEDStickerAsset& asset, const LEDStickerObjectRef& ref,
                                       std::optional<double> motionTime, LEDSymbolMotionPolicy policy, double elapsed);

  // The frame a layer shows at `localTime`: its first "frame" track's number truncated and
  // clamped to the frames it has (a value that is not finite or out of any integer's range is
  // clamped first); without one, an indexed layer steps through its frames by their holds and
  // a vector layer shows frame 0.
  static std::int64_t frameIndex(const LEDStickerLayer& layer, std::span<const LEDStickerTrack> tracks,
                                 double localTime);

  friend bool operator==(const LEDStickerEvaluation&, const LEDStickerEvaluation&) = default;
};

}  // namespace lumivane
