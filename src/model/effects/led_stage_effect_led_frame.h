#pragma once

#include "model/json/raw_enum.h"

namespace lumivane {

// The LED frame drawn around a recipe scene's stage effect. Not stored as JSON.
enum class LEDStageEffectLEDFrame { none, ledBorder, ledChase, heartOrbit, starOrbit, ledRail, ledDouble };

template <>
struct RawEnumCases<LEDStageEffectLEDFrame> {
  using E = LEDStageEffectLEDFrame;
  static constexpr std::array cases = {
      std::pair{E::none, "none"},           std::pair{E::ledBorder, "ledBorder"},
      std::pair{E::ledChase, "ledChase"},   std::pair{E::heartOrbit, "heartOrbit"},
      std::pair{E::starOrbit, "starOrbit"}, std::pair{E::ledRail, "ledRail"},
      std::pair{E::ledDouble, "ledDouble"},
  };
};

// Frames whose lights move, so the scene keeps redrawing.
constexpr bool isAnimated(LEDStageEffectLEDFrame frame) {
  switch (frame) {
    case LEDStageEffectLEDFrame::ledChase:
    case LEDStageEffectLEDFrame::heartOrbit:
    case LEDStageEffectLEDFrame::starOrbit:
    case LEDStageEffectLEDFrame::ledRail:
      return true;
    case LEDStageEffectLEDFrame::none:
    case LEDStageEffectLEDFrame::ledBorder:
    case LEDStageEffectLEDFrame::ledDouble:
      return false;
  }
  return false;
}

}  // namespace lumivane
