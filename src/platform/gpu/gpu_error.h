#pragma once

#include <stdexcept>
#include <string>

// No GL object: GPUError carries why a GL or EGL step failed (a shader or program info log, an EGL
// error code, a GL version or limit the driver lacks).

namespace lumivane::gpu {

// A GPU operation that could not be done: a shader the library does not hold, a compile or
// link failure (the message carries the driver's log), a context that cannot be created.
class GPUError : public std::runtime_error {
 public:
  explicit GPUError(const std::string& description) : std::runtime_error(description) {}
  std::string description() const { return what(); }
};

}  // namespace lumivane::gpu
