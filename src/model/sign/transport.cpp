/*
 * Stores the pause flag between the willChange and didChange signals.
 */
#include "model/sign/transport.h"

namespace lumivane {

void Transport::setPaused(bool paused) {
  emit willChange();
  isPaused_ = paused;
  emit didChange();
}

}  // namespace lumivane
