#pragma once

#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lumivane::testing {

// A fixture that gives each test its own headless GL device, on top of any other fixture `Base`.
// The device goes before its context, so no GL object outlives the context it was made on.
template <typename Base = ::testing::Test>
class HeadlessGLTest : public Base {
 public:
  using Pixel = std::array<std::uint8_t, 4>;  // blue, green, red, alpha

 protected:
  void SetUp() override {
    Base::SetUp();
    context_ = gpu::HeadlessEGLContext::create();
    device_ = gpu::GLDevice::create(context_);
  }
  void TearDown() override {
    device_.reset();
    context_.reset();
    Base::TearDown();
  }

  // The pixel at (x, y) of rows of 4 × width bytes.
  static Pixel pixelAt(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  // Within `tolerance` steps per channel (one: a step of rounding).
  static bool near(const Pixel& actual, const Pixel& expected, int tolerance = 1) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (std::abs(int{actual[i]} - int{expected[i]}) > tolerance) return false;
    }
    return true;
  }

  std::shared_ptr<gpu::HeadlessEGLContext> context_;
  std::shared_ptr<gpu::GLDevice> device_;
};

}  // namespace lumivane::testing
