/*
 * Reads the system's wall clock as fractional seconds since its epoch; adjusting that clock makes
 * the value jump.
 */
#include "render/danmaku_board_configuration.h"

#include <chrono>

namespace lumivane {

double currentBoardTimestampSeconds() {
  using Seconds = std::chrono::duration<double>;
  return std::chrono::duration_cast<Seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace lumivane
