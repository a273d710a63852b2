#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <utility>

namespace lumivane {

// The shelf a symbol or sticker is offered on. Stored by case name.
enum class LEDSymbolCategory { reactions, cute, glow, decorative };

template <>
struct RawEnumCases<LEDSymbolCategory> {
  static constexpr std::array cases = {
      std::pair{LEDSymbolCategory::reactions, "reactions"},
      std::pair{LEDSymbolCategory::cute, "cute"},
      std::pair{LEDSymbolCategory::glow, "glow"},
      std::pair{LEDSymbolCategory::decorative, "decorative"},
  };
};

}  // namespace lumivane
