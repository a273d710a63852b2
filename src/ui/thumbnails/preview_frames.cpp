/*
 * Turns a stored configuration into the copy to draw at one moment, counting from the original's
 * clocks each time, so repeated calls never add up rounding errors.
 */
#include "ui/thumbnails/preview_frames.h"

#include "model/board/banner_scroll.h"
#include "model/look/text_effect_parameters.h"

#include <algorithm>

namespace lumivane {

BoardConfiguration previewFrame(const BoardConfiguration& configuration, QSizeF points, double elapsedSeconds) {
  BoardConfiguration frame = configuration;
  frame.timestamp = configuration.timestamp + elapsedSeconds;
  if (configuration.playbackMode == PlaybackMode::scrolling) {
    const bool vertical = configuration.scrollAxis == ScrollAxis::vertical;
    const double halfField = (vertical ? points.height() : points.width()) / 2;
    // The floor of 0.01 keeps a zero multiplier from dividing by zero and a negative one from
    // giving a negative start time.
    const double speed = kBannerScrollPointsPerSecond * std::max(configuration.scrollSpeedMultiplier, 0.01);
    frame.scrollTimestamp = configuration.scrollTimestamp.value_or(halfField / speed) + elapsedSeconds;
  }
  if (configuration.liveShaderClock && configuration.liveTextEffect != TextEffect::none) {
    // Only element 0 is replaced; the others stay as configured.
    frame.textEffectUniform[0] = textEffectBrightness(false, configuration.liveTextEffect, frame.timestamp);
  }
  return frame;
}

}  // namespace lumivane
