#pragma once

#include <array>

namespace lumivane {

// The countdown durations in seconds that the remote page and the menus offer as presets:
// 1:00, 5:00, 10:00, 20:00 and 30:00.
inline constexpr std::array<double, 5> kCountdownPresets = {60, 300, 600, 1200, 1800};

}  // namespace lumivane
