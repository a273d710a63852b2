#include "objects/object_live_scene.h"

namespace lumivane {

bool ObjectLiveScene::timelinePlays() const {
  return clock.isRunning() && !document.isStatic(document.durationSeconds);
}

// Asked at the stored position, not the running one: the answer holds for the configuration,
// not for one frame.
bool ObjectLiveScene::hasOwnMotion(SymbolMotionPolicy policy) const {
  return document.hasSymbolOrStickerMotion(symbols, stickers, policy, clock.position);
}

bool ObjectLiveScene::needsContinuousRedraw() const { return timelinePlays() || hasOwnMotion(motionPolicy); }

std::optional<double> ObjectLiveScene::preferredFrameInterval() const {
  if (motionPolicy != SymbolMotionPolicy::subtle) return std::nullopt;
  if (timelinePlays() || !hasOwnMotion(SymbolMotionPolicy::subtle)) return std::nullopt;
  return kSubtleMotionFrameIntervalSeconds;
}

}  // namespace lumivane
