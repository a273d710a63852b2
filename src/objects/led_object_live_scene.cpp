#include "objects/led_object_live_scene.h"

namespace lumivane {

bool LEDObjectLiveScene::timelinePlays() const {
  return clock.isRunning() && !document.isStatic(document.durationSeconds);
}

// Asked at the stored position, not the running one: the answer holds for the configuration,
// not for one frame.
bool LEDObjectLiveScene::hasOwnMotion(LEDSymbolMotionPolicy policy) const {
  return document.hasSymbolOrStickerMotion(symbols, stickers, policy, clock.position);
}

bool LEDObjectLiveScene::needsContinuousRedraw() const { return timelinePlays() || hasOwnMotion(motionPolicy); }

std::optional<double> LEDObjectLiveScene::preferredFrameInterval() const {
  if (motionPolicy != LEDSymbolMotionPolicy::subtle) return std::nullopt;
  if (timelinePlays() || !hasOwnMotion(LEDSymbolMotionPolicy::subtle)) return std::nullopt;
  return kSubtleMotionFrameIntervalSeconds;
}

}  // namespace lumivane
