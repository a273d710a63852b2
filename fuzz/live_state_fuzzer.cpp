// The stored sign on any bytes: decoding gives a state or none, never throws, and a state it
// gives encodes to bytes that decode again.
#include "fuzz_support.h"
#include "model/sign/live_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto state = LiveState::decode(fuzz::bytesOf(data, size));
  if (!state) return 0;
  const auto encoded = state->encoded();
  if (!encoded) fuzz::finding("a decoded live state does not encode");
  if (!LiveState::decode(*encoded)) fuzz::finding("a re-encoded live state does not decode");
  return 0;
}
