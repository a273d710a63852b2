#pragma once

#include <cstdint>
#include <random>

namespace lumivane {

// Where the bouncing balls draw their random numbers: spots, directions and speeds. Handed to
// the ball field so that a run can be repeated (tests give a seeded or scripted source).
class BallRandomSource {
 public:
  virtual ~BallRandomSource() = default;
  // Uniform over lo...hi, both ends included; lo when hi is not above it.
  virtual double closed(double lo, double hi) = 0;
  // Uniform over lo..<hi; lo when hi is not above it.
  virtual double halfOpen(double lo, double hi) = 0;
};

// A 64-bit Mersenne twister: the same seed gives the same numbers on every platform.
class SeededBallRandomSource final : public BallRandomSource {
 public:
  explicit SeededBallRandomSource(std::uint64_t seed) : engine_(seed) {}

  double closed(double lo, double hi) override;
  double halfOpen(double lo, double hi) override;

 private:
  // 53 random bits as a fraction 0..<1.
  double unit();

  std::mt19937_64 engine_;
};

}  // namespace lumivane
