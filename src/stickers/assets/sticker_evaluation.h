#pragma once

#include "stickers/assets/sticker_animation.h"
#include "stickers/assets/sticker_layer.h"
#include "stickers/assets/sticker_paint.h"
#include "stickers/symbols/symbol_motion.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumivane {

struct StickerAsset;
struct StickerObjectRef;

// Maps a point (x, y) of layer space to (a·x + c·y + tx, b·x + d·y + ty) in view-box space.
struct StickerAffine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scaled, then rotated about the anchor, then moved: the anchor lands on anchor + (tx, ty).
  static StickerAffine of(const StickerLayerTransform& transform);

  friend bool operator==(const StickerAffine&, const StickerAffine&) = default;
};

struct StickerSlotEvaluation {
  std::string slotID;
  StickerPaint paint;
  double paletteIntensity = 1;

  friend bool operator==(const StickerSlotEvaluation&, const StickerSlotEvaluation&) = default;
};

struct StickerLayerEvaluation {
  std::string layerID;
  StickerLayerTransform transform;
  StickerAffine affine;
  double opacity = 1;
  double intensity = 1;
  bool isVisible = true;
  std::int64_t frameIndex = 0;
  // A vector layer whose slot is in the palette: the slot's index and its evaluated paint.
  std::optional<std::int64_t> paletteSlotIndex;
  std::optional<StickerPaint> paint;
  std::optional<double> paletteIntensity;

  friend bool operator==(const StickerLayerEvaluation&, const StickerLayerEvaluation&) = default;
};

// A sticker at one moment for one placement: one entry per palette slot and per layer, in the
// asset's order. Equal inputs give equal evaluations, which lets drawing skip an unchanged one.
struct StickerEvaluation {
  double localTime = 0;
  std::vector<StickerSlotEvaluation> slotList;  // (`slots` is one of Qt's keyword macros)
  std::vector<StickerLayerEvaluation> layers;

  // `motionTime` is the clock of sticker motion (none without one), `elapsed` the seconds
  // since the placement appeared, which alone drives a `once` animation. Without a clock, a
  // finite clock time, or under the `still` policy the animation shows its poster time. Only
  // the reference's animation seed and palette overrides are read; the first track for each
  // target and parameter is the one consulted. Pure; never fails.
  static StickerEvaluation evaluate(const StickerAsset& asset, const StickerObjectRef& ref,
                                    std::optional<double> motionTime, SymbolMotionPolicy policy, double elapsed);

  // The frame a layer shows at `localTime`: its first "frame" track's number truncated and
  // clamped to the frames it has (a value that is not finite or out of any integer's range is
  // clamped first); without one, an indexed layer steps through its frames by their holds and
  // a vector layer shows frame 0.
  static std::int64_t frameIndex(const StickerLayer& layer, std::span<const StickerTrack> tracks, double localTime);

  friend bool operator==(const StickerEvaluation&, const StickerEvaluation&) = default;
};

}  // namespace lumivane
