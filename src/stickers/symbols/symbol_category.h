#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <utility>

namespace lumivane {

// The shelf a symbol or sticker is offered on. Stored by case name.
enum class SymbolCategory { reactions, cute, glow, decorative };

template <>
struct RawEnumCases<SymbolCategory> {
  static constexpr std::array cases = {
      std::pair{SymbolCategory::reactions, "reactions"},
      std::pair{SymbolCategory::cute, "cute"},
      std::pair{SymbolCategory::glow, "glow"},
      std::pair{SymbolCategory::decorative, "decorative"},
  };
};

}  // namespace lumivane
