#pragma once

#include "model/json/raw_enum.h"

#include <QString>

// The small closed sets of the sign's motion and look, stored by case name.

namespace lumivane {

// An aspect choice for the stage; carried in records, offered by no surface.
enum class LEDStageAspect { device, nineSixteen, threeFour, square, sixteenNine, fourThree };
enum class DanmakuScrollAxis { horizontal, vertical };
enum class DanmakuPlaybackMode { scrolling, still };
enum class DanmakuSpeedPreset { slow, normal, fast };
enum class DanmakuTextSizePreset { small, medium, large };
// The declaration index is the effect number the board shaders receive.
enum class DanmakuTextEffect { none, blink, fade, spark, flame, wave, matrixRain, glitch };

template <>
struct RawEnumCases<LEDStageAspect> {
  using E = LEDStageAspect;
  static constexpr std::array cases = {
      std::pair{E::device, "device"}, std::pair{E::nineSixteen, "nineSixteen"}, std::pair{E::threeFour, "threeFour"},
      std::pair{E::square, "square"}, std::pair{E::sixteenNine, "sixteenNine"}, std::pair{E::fourThree, "fourThree"},
  };
};

template <>
struct RawEnumCases<DanmakuScrollAxis> {
  using E = DanmakuScrollAxis;
  static constexpr std::array cases = {std::pair{E::horizontal, "horizontal"}, std::pair{E::vertical, "vertical"}};
};

template <>
struct RawEnumCases<DanmakuPlaybackMode> {
  using E = DanmakuPlaybackMode;
  static constexpr std::array cases = {std::pair{E::scrolling, "scrolling"}, std::pair{E::still, "still"}};
};

template <>
struct RawEnumCases<DanmakuSpeedPreset> {
  using E = DanmakuSpeedPreset;
  static constexpr std::array cases = {std::pair{E::slow, "slow"}, std::pair{E::normal, "normal"},
                                       std::pair{E::fast, "fast"}};
};

template <>
struct RawEnumCases<DanmakuTextSizePreset> {
  using E = DanmakuTextSizePreset;
  static constexpr std::array cases = {std::pair{E::small, "small"}, std::pair{E::medium, "medium"},
                                       std::pair{E::large, "large"}};
};

template <>
struct RawEnumCases<DanmakuTextEffect> {
  using E = DanmakuTextEffect;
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
QString label(DanmakuScrollAxis value);
QString label(DanmakuPlaybackMode value);
QString label(DanmakuSpeedPreset value);
QString label(DanmakuTextSizePreset value);
QString label(DanmakuTextEffect value);
// Spoken description of a text effect ("No text effect" for none).
QString accessibilityLabel(DanmakuTextEffect value);

// The number the board shaders receive for an effect.
inline int effectNumber(DanmakuTextEffect effect) { return caseIndex(effect); }

}  // namespace lumivane
