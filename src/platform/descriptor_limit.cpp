/*
 * Reads the limit pair, tries to lift soft to hard, and reports the soft value then in force, or
 * -1 when the read fails.
 */
#include "platform/descriptor_limit.h"

#include <sys/resource.h>

#include <limits>

namespace lumivane {

long raiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  // Clamped because the cast below could turn a larger value negative.
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > static_cast<rlim_t>(std::numeric_limits<long>::max())) {
    return std::numeric_limits<long>::max();
  }
  return static_cast<long>(limit.rlim_cur);
}

}  // namespace lumivane
