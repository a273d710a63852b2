#pragma once

#include "model/sign/sign_enums.h"

namespace lumivane {

// The value each picker preset stands for.
double presetValue(SpeedPreset preset);     // scroll speed multiplier: 1.5, 3, 6
double presetValue(TextSizePreset preset);  // text scale: 1.2, 2, 3.2

// The preset a picker checks for a value set anywhere (the inspector's sliders too): the nearest
// one, ties going to the slower speed and the smaller size. Distances within a hair of each
// other count as equal, so a value written as a midpoint (a text scale of 1.6) is a tie even
// where binary fractions make one distance a little shorter.
SpeedPreset nearestSpeedPreset(double scrollSpeedMultiplier);
TextSizePreset nearestTextSizePreset(double textScale);

}  // namespace lumivane
