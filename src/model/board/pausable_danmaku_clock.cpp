/*
 * Sums running time across pauses: elapsed holds the closed spans, activeSince marks the open one,
 * and a repeated start or pause changes nothing.
 */
#include "model/board/pausable_danmaku_clock.h"

#include <algorithm>

namespace lumivane {

double PausableDanmakuClock::time(Date date) const {
  if (!activeSince) return elapsed;
  return elapsed + std::max(0.0, date.secondsSince(*activeSince));
}

void PausableDanmakuClock::setRunning(bool running, Date date) {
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
