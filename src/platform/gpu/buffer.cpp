#include "platform/gpu/buffer.h"

namespace lumivane::gpu {

bool Buffer::uploadRange(std::size_t offsetBytes, std::size_t lengthBytes) {
  // Written so that no sum can wrap around.
  if (offsetBytes > contents_.size() || lengthBytes > contents_.size() - offsetBytes) return false;
  if (lengthBytes == 0) return true;
  return uploadCheckedRange(offsetBytes, lengthBytes);
}

}  // namespace lumivane::gpu
