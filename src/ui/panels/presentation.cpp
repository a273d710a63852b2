/*
 * Emits willChange while isOn() still gives the old value, didChange after the write.
 */
#include "ui/panels/presentation.h"

namespace lumivane {

void Presentation::setIsOn(bool on) {
  emit willChange();
  isOn_ = on;
  emit didChange();
}

}  // namespace lumivane
