/*
 * Compares one driver limit with its need; an offer equal to the need is enough and yields no
 * message.
 */
#include "platform/gpu/gl_limits.h"

namespace lumivane::gpu {

std::optional<std::string> limitShortfall(const GLLimitNeed& need, int offered) {
  if (offered >= need.needed) return std::nullopt;
  return "The OpenGL driver offers " + std::to_string(offered) + " for " + need.limitName + ", but " +
         std::to_string(need.needed) + " are needed for " + need.neededFor;
}

}  // namespace lumivane::gpu
