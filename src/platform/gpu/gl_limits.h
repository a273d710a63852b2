#pragma once

#include <optional>
#include <string>

// No GL object: a GLLimitNeed is one implementation limit queried with glGetIntegerv (such as
// GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS) and the least value the device needs of it.

namespace lumivane::gpu {

// Storage blocks a compute shader of ours reads at most: the board's cell pass reads its four
// per-cell layers (primary and secondary levels and their tints) as storage buffers.
inline constexpr int kRequiredComputeStorageBlocks = 4;

// A driver limit the device relies on, and what relies on it.
struct GLLimitNeed {
  const char* limitName;  // the GL name of the limit, e.g. "GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS"
  int needed;             // the least value that serves
  const char* neededFor;  // what needs it, as the end of a sentence
};

// Why a driver offering `offered` for `need`'s limit cannot serve: a message naming the limit,
// its value and the need. Nothing when it offers enough.
std::optional<std::string> limitShortfall(const GLLimitNeed& need, int offered);

}  // namespace lumivane::gpu
