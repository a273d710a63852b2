// The frame catalogue on any bytes: decoding never throws, and every lookup finds a frame.
#include "fuzz_support.h"
#include "model/catalogs/danmaku_frame_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const DanmakuFrameCatalog catalog = DanmakuFrameCatalog::decode(fuzz::bytesOf(data, size));
  if (!catalog.find(DanmakuFrameDescriptor::kNoneId)) fuzz::finding("the catalogue has no \"none\" frame");
  for (const DanmakuFrameDescriptor& frame : catalog.frames) {
    (void)catalog.descriptor(frame.id);
    (void)catalog.ledFrameDescriptor(frame.id);
  }
  return 0;
}
