#pragma once

#include "model/json/raw_enum.h"

#include <array>
#include <string>
#include <utility>

namespace lumivane {

// One filled shape of a symbol or of a sticker's vector frame: SVG path data (read by
// SymbolPath) and the rule that decides which of its regions are inside.
struct SymbolDefinitionPath {
  enum class Rule { winding, evenOdd };

  std::string d;
  Rule rule = Rule::winding;

  friend bool operator==(const SymbolDefinitionPath&, const SymbolDefinitionPath&) = default;
};

template <>
struct RawEnumCases<SymbolDefinitionPath::Rule> {
  static constexpr std::array cases = {
      std::pair{SymbolDefinitionPath::Rule::winding, "winding"},
      std::pair{SymbolDefinitionPath::Rule::evenOdd, "evenOdd"},
  };
};

}  // namespace lumivane
