#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <string>
#include <utility>

namespace lumivane {

// One filled shape of a symbol or of a sticker's vector frame: SVG path data (read by
// LEDSymbolPath) and the rule that decides which of its regions are inside.
struct LEDSymbolDefinitionPath {
  enum class Rule { winding, evenOdd };

  std::string d;
  Rule rule = Rule::winding;

  friend bool operator==(const LEDSymbolDefinitionPath&, const LEDSymbolDefinitionPath&) = default;
};

template <>
struct RawEnumCases<LEDSymbolDefinitionPath::Rule> {
  static constexpr std::array cases = {
      std::pair{LEDSymbolDefinitionPath::Rule::winding, "winding"},
      std::pair{LEDSymbolDefinitionPath::Rule::evenOdd, "evenOdd"},
  };
};

}  // namespace lumivane
