/*
 * Adds up running time: pausing folds the open span into elapsed, while time adds that span to its
 * result without storing it.
 */
#include "model/board/pausable_board_clock.h"

#include <algorithm>

namespace lumivane {

double PausableBoardClock::time(Date date) const {
  if (!activeSince) return elapsed;
  return elapsed + std::max(0.0, date.secondsSince(*activeSince));
}

void PausableBoardClock::setRunning(bool running, Date date) {
  if (running) {
    if (!activeSince) activeSince = date;
    return;
  }
  if (activeSince) {
    elapsed += std::max(0.0, date.secondsSince(*activeSince));
    activeSince.reset();
  }
}

}  // namespace lumivane
