#pragma once

#include <string>
#include <vector>

namespace lumivane {

class Defaults;

// The process's power and heat, as a motion policy might one day follow them. A plain record:
// nothing creates, observes or acts on it yet.
struct SymbolMotionPolicyStore {
  enum class ThermalState { nominal, fair, serious, critical };

  bool lowPowerMode = false;
  ThermalState thermalState = ThermalState::nominal;
};

// The symbols a person used lately and marked as favourites, by symbol identifier, and the
// settings store they would be kept in (no key is defined). A plain record: nothing creates,
// stores or reads it yet.
struct SymbolUsageStore {
  std::vector<std::string> recents;
  std::vector<std::string> favorites;
  Defaults* defaults = nullptr;
};

}  // namespace lumivane
