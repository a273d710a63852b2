#pragma once

#include "platform/observable_object.h"

namespace lumivane {

class Defaults;

// The application's own accessibility switches. Linux desktops share no reduce-motion or
// increase-contrast flag that every toolkit reads, so the application keeps them in its
// settings: each is a Boolean under its key, false when not stored (or stored as anything
// but a Boolean or a number).
//
// Values are read once at construction; every assignment is announced and written, also one
// that keeps the value. Main thread only.
class AccessibilitySettings : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kReduceMotionKey = "accessibility.reduceMotion";
  static constexpr const char* kIncreaseContrastKey = "accessibility.increaseContrast";
  static constexpr const char* kDimFlashingLightsKey = "accessibility.dimFlashingLights";

  explicit AccessibilitySettings(Defaults& defaults, QObject* parent = nullptr);

  // Panels and effects change at once instead of animating.
  bool reduceMotion() const { return reduceMotion_; }
  // Controls draw in full-strength colours.
  bool increaseContrast() const { return increaseContrast_; }
  // Blinking and flashing effects of the board are toned down.
  bool dimFlashingLights() const { return dimFlashingLights_; }

  void setReduceMotion(bool value);
  void setIncreaseContrast(bool value);
  void setDimFlashingLights(bool value);

 private:
  void assign(bool& field, bool value, const char* key);

  Defaults& defaults_;
  bool reduceMotion_ = false;
  bool increaseContrast_ = false;
  bool dimFlashingLights_ = false;
};

}  // namespace lumivane
