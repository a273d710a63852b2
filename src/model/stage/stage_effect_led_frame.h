#pragma once

#include "model/json/raw_enum.h"

namespace lumivane {

// The LED frame drawn around a recipe scene's stage effect. Not stored as JSON.
enum class StageEffectLEDFrame { none, ledBorder, ledChase, heartOrbit, starOrbit, ledRail, ledDouble };

template <>
struct RawEnumCases<StageEffectLEDFrame> {
  using E = StageEffectLEDFrame;
  static constexpr std::array cases = {
      std::pair{E::none, "none"},           std::pair{E::ledBorder, "ledBorder"},
      std::pair{E::ledChase, "ledChase"},   std::pair{E::heartOrbit, "heartOrbit"},
      std::pair{E::starOrbit, "starOrbit"}, std::pair{E::ledRail, "ledRail"},
      std::pair{E::ledDouble, "ledDouble"},
  };
};

// Frames whose lights move, so the scene keeps redrawing.
constexpr bool isAnimated(StageEffectLEDFrame frame) {
  switch (frame) {
    case StageEffectLEDFrame::ledChase:
    case StageEffectLEDFrame::heartOrbit:
    case StageEffectLEDFrame::starOrbit:
    case StageEffectLEDFrame::ledRail:
      return true;
    case StageEffectLEDFrame::none:
    case StageEffectLEDFrame::ledBorder:
    case StageEffectLEDFrame::ledDouble:
      return false;
  }
  return false;
}

}  // namespace lumivane
