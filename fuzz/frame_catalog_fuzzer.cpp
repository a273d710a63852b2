// The frame catalogue on any bytes: decoding never throws, and every lookup finds a frame.
#include "fuzz_support.h"
#include "model/catalogs/frame_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const FrameCatalog catalog = FrameCatalog::decode(fuzz::bytesOf(data, size));
  if (!catalog.find(FrameDescriptor::kNoneId)) fuzz::finding("the catalogue has no \"none\" frame");
  for (const FrameDescriptor& frame : catalog.frames) {
    (void)catalog.descriptor(frame.id);
    (void)catalog.ledFrameDescriptor(frame.id);
  }
  return 0;
}
