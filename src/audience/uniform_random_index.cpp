/*
 * Picks a random index below a count without modulo bias, by rejecting some draws.
 */
#include "audience/uniform_random_index.h"

#include <QRandomGenerator>

#include <cstdint>

namespace lumivane {

std::size_t uniformRandomIndex(std::size_t count) {
  if (count <= 1) return 0;
  const std::uint64_t n = count;
  // For a count of 10 this is 6, so the six highest draws are rejected.
  const std::uint64_t biased = (0 - n) % n;  // 2^64 mod n
  QRandomGenerator* generator = QRandomGenerator::system();
  std::uint64_t draw = generator->generate64();
  while (draw > UINT64_MAX - biased) draw = generator->generate64();
  return static_cast<std::size_t>(draw % n);
}

}  // namespace lumivane
