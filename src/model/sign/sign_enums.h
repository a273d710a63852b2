#pragma once

#include "model/json/raw_enum.h"

#include <QString>

// The small closed sets of the sign's motion and look, stored by case name.

namespace lumivane {

// An aspect choice for the stage; carried in records, offered by no surface.
enum class StageAspect { device, nineSixteen, threeFour, square, sixteenNine, fourThree };
enum class ScrollAxis { horizontal, vertical };
enum class PlaybackMode { scrolling, still };
enum class SpeedPreset { slow, normal, fast };
enum class TextSizePreset { small, medium, large };
// The declaration index is the effect number the board shaders receive.
enum class TextEffect { none, blink, fade, spark, flame, wave, matrixRain, glitch };

template <>
struct RawEnumCases<StageAspect> {
  using E = StageAspect;
  static constexpr std::array cases = {
      std::pair{E::device, "device"}, std::pair{E::nineSixteen, "nineSixteen"}, std::pair{E::threeFour, "threeFour"},
      std::pair{E::square, "square"}, std::pair{E::sixteenNine, "sixteenNine"}, std::pair{E::fourThree, "fourThree"},
  };
};

template <>
struct RawEnumCases<ScrollAxis> {
  using E = ScrollAxis;
  static constexpr std::array cases = {std::pair{E::horizontal, "horizontal"}, std::pair{E::vertical, "vertical"}};
};

template <>
struct RawEnumCases<PlaybackMode> {
  using E = PlaybackMode;
  static constexpr std::array cases = {std::pair{E::scrolling, "scrolling"}, std::pair{E::still, "still"}};
};

template <>
struct RawEnumCases<SpeedPreset> {
  using E = SpeedPreset;
  static constexpr std::array cases = {std::pair{E::slow, "slow"}, std::pair{E::normal, "normal"},
                                       std::pair{E::fast, "fast"}};
};

template <>
struct RawEnumCases<TextSizePreset> {
  using E = TextSizePreset;
  static constexpr std::array cases = {std::pair{E::small, "small"}, std::pair{E::medium, "medium"},
                                       std::pair{E::large, "large"}};
};

template <>
struct RawEnumCases<TextEffect> {
  using E = TextEffect;
  static constexpr std::array cases = {
      std::pair{E::none, "none"},
      std::pair{E::blink, "blink"},
      std::pair{E::fade, "fade"},
      std::pair{E::spark, "spark"},
      std::pair{E::flame, "flame"},
      std::pair{E::wave, "wave"},
      std::pair{E::matrixRain, "matrixRain"},
      std::pair{E::glitch, "glitch"},
  };
};

// Picker labels in the application's language.
QString label(ScrollAxis value);
QString label(PlaybackMode value);
QString label(SpeedPreset value);
QString label(TextSizePreset value);
QString label(TextEffect value);
// Spoken description of a text effect ("No text effect" for none).
QString accessibilityLabel(TextEffect value);

// The number the board shaders receive for an effect.
inline int effectNumber(TextEffect effect) { return caseIndex(effect); }

}  // namespace lumivane
