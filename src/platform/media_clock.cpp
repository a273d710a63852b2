/*
 * Reads the steady clock as fractional seconds, so two readings subtract without unit conversion.
 */
#include "platform/media_clock.h"

#include <chrono>

namespace lumivane {

double mediaTimeSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace lumivane
