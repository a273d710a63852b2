#pragma once

#include <stdexcept>
#include <string>

namespace lumivane::gpu {

// A GPU operation that could not be done: a shader the library does not hold, a compile or
// link failure (the message carries the driver's log), a context that cannot be created.
class GPUError : public std::runtime_error {
 public:
  explicit GPUError(const std::string& description) : std::runtime_error(description) {}
  std::string description() const { return what(); }
};

}  // namespace lumivane::gpu
