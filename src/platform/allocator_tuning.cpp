/*
 * Raises glibc's malloc thresholds through mallopt, and trims the free heap on request.
 */
#include "platform/allocator_tuning.h"

#include <malloc.h>

namespace lumivane {

void keepFreedMemoryForReuse() {
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
}

void returnFreedMemoryToSystem() { malloc_trim(0); }

}  // namespace lumivane
