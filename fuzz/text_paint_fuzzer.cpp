// Text paints on any JSON: decoding gives a paint or throws DecodingError; any other
// exception escapes and counts as a crash.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "model/look/text_paint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  try {
    (void)TextPaint::fromJson(*json);
  } catch (const DecodingError&) {
  }
  return 0;
}
