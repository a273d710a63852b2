/*
 * Keeps three accessibility switches in memory and in the stored defaults. The constructor reads
 * them once, so later changes made directly in the defaults are not noticed; each setter goes
 * through assign.
 */
#include "platform/accessibility_settings.h"

#include "platform/defaults.h"

namespace lumivane {
namespace {

// A switch that was never stored counts as off.
bool storedFlag(const Defaults& defaults, const char* key) {
  return defaults.boolean(QString::fromLatin1(key)).value_or(false);
}

}  // namespace

AccessibilitySettings::AccessibilitySettings(Defaults& defaults, QObject* parent)
    : ObservableObject(parent),
      defaults_(defaults),
      reduceMotion_(storedFlag(defaults, kReduceMotionKey)),
      increaseContrast_(storedFlag(defaults, kIncreaseContrastKey)),
      dimFlashingLights_(storedFlag(defaults, kDimFlashingLightsKey)) {}

// Signals even when the value stays the same. The defaults are written last, so a directly
// connected didChange slot should read the field, not the defaults.
void AccessibilitySettings::assign(bool& field, bool value, const char* key) {
  emit willChange();
  field = value;
  emit didChange();
  defaults_.set(QString::fromLatin1(key), value);
}

void AccessibilitySettings::setReduceMotion(bool value) { assign(reduceMotion_, value, kReduceMotionKey); }
void AccessibilitySettings::setIncreaseContrast(bool value) { assign(increaseContrast_, value, kIncreaseContrastKey); }
void AccessibilitySettings::setDimFlashingLights(bool value) {
  assign(dimFlashingLights_, value, kDimFlashingLightsKey);
}

}  // namespace lumivane
