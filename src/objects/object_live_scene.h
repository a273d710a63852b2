#pragma once

#include "objects/images/generated_image_asset.h"
#include "objects/object_playback_clock.h"
#include "objects/text/text_object_document.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/symbols/symbol_definition.h"
#include "stickers/symbols/symbol_motion.h"

#include <map>
#include <optional>
#include <string>

namespace lumivane {

// What a board configuration carries to show an LED object scene: the document, the clock that
// plays it, and the image assets and catalogues its objects refer to. The renderer asks it how
// to pace the board each time it applies a configuration.
struct ObjectLiveScene {
  // A rate that lets subtle motions read as motion while sparing the GPU when nothing else moves.
  static constexpr double kSubtleMotionFrameIntervalSeconds = 1.0 / 15.0;

  TextObjectDocument document;
  ObjectPlaybackClock clock;
  std::map<std::string, GeneratedImageAsset> imageAssets;  // by asset id
  SymbolCatalog symbols;
  StickerCatalog stickers;  // searched before the document's imported stickers
  SymbolMotionPolicy motionPolicy = SymbolMotionPolicy::full;

  // True while the clock runs over a timeline that changes something, or when something at the
  // clock's stored position moves on its own under the motion policy.
  bool needsContinuousRedraw() const;
  // 1/15 s under the `subtle` policy when something moves on its own while the timeline does
  // not play (the clock is stopped, or the document is static); none otherwise.
  std::optional<double> preferredFrameInterval() const;

  friend bool operator==(const ObjectLiveScene&, const ObjectLiveScene&) = default;

 private:
  bool timelinePlays() const;
  bool hasOwnMotion(SymbolMotionPolicy policy) const;
};

}  // namespace lumivane
