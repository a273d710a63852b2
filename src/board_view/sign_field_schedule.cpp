/*
 * Turns what is moving on the board into a rebuild interval and a paused flag, the fastest motion
 * deciding the interval.
 */
#include "board_view/sign_field_schedule.h"

namespace lumivane {

SignFieldSchedule signFieldSchedule(const SignFieldMotion& motion) {
  const bool fastMotion = motion.sparksLive || motion.commentsMove || motion.ballsMove;
  const bool animating = fastMotion || motion.planeActive;
  const auto animatedInterval = [&] {
    if (motion.pointerIsDown && !motion.qrStatic) return 1.0 / 60;
    if (fastMotion) return 1.0 / 30;
    return 1.0 / 15;
  };

  SignFieldSchedule schedule;
  bool idle = false;
  if (animating || (!motion.qrStatic && motion.ledFrameAnimated)) {
    schedule.minimumInterval = animatedInterval();
  } else {
    schedule.minimumInterval = 1;
    idle = true;
  }
  // An idle board that shows a clock keeps its one-second tick; inactivity or a paused transport
  // stops even moving parts.
  schedule.paused = !motion.isActive || motion.transportPaused || (idle && motion.clockFree);
  return schedule;
}

}  // namespace lumivane
