#include "ui/thumbnails/preview_frames.h"

#include "model/board/banner_scroll.h"
#include "model/look/danmaku_text_effect_parameters.h"

#include <algorithm>

namespace lumivane {

DanmakuBoardConfiguration previewFrame(const DanmakuBoardConfiguration& configuration, QSizeF points,
                                       double elapsedSeconds) {
  DanmakuBoardConfiguration frame = configuration;
  frame.timestamp = configuration.timestamp + elapsedSeconds;
  if (configuration.playbackMode == DanmakuPlaybackMode::scrolling) {
    const bool vertical = configuration.scrollAxis == DanmakuScrollAxis::vertical;
    const double halfField = (vertical ? points.height() : points.width()) / 2;
    const double speed = kBannerScrollPointsPerSecond * std::max(configuration.scrollSpeedMultiplier, 0.01);
    frame.scrollTimestamp = configuration.scrollTimestamp.value_or(halfField / speed) + elapsedSeconds;
  }
  if (configuration.liveShaderClock && configuration.liveTextEffect != DanmakuTextEffect::none) {
    frame.textEffectUniform[0] = textEffectBrightness(false, configuration.liveTextEffect, frame.timestamp);
  }
  return frame;
}

}  // namespace lumivane
