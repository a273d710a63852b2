// Stage effects and their shows on any JSON: each decoder gives a value or throws
// DecodingError; any other exception escapes and counts as a crash.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "model/stage/baked_show.h"
#include "model/stage/fireworks_show.h"
#include "model/stage/stage_effect.h"

namespace {

template <class Decode>
void decodeOrRefuse(Decode decode) {
  try {
    (void)decode();
  } catch (const lumivane::DecodingError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  decodeOrRefuse([&] { return StageEffect::fromJson(*json); });
  decodeOrRefuse([&] { return FireworksShow::fromJson(*json); });
  decodeOrRefuse([&] { return BakedShow::fromJson(*json); });
  return 0;
}
