#pragma once

namespace lumivane {

// Seconds on a monotonic clock that never jumps with the wall clock; only differences mean anything.
double mediaTimeSeconds();

}  // namespace lumivane
