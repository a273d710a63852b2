#pragma once

#include "platform/gpu/null_device.h"
#include "platform/gpu/submission_gate.h"
#include "render/board/board_renderer.h"
#include "support/headless_gl_test.h"
#include "text/text_mask.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumivane::testing {

// A text mask of `size` pixels, white (premultiplied) inside `ink` and clear elsewhere, with
// no emoji.
inline TextMask blockTextMask(QSize size, QRect ink, std::int64_t generation = 0) {
  TextMask mask;
  mask.size = size;
  mask.bytesPerRow = 4 * size.width();
  mask.pixels = QByteArray(static_cast<qsizetype>(mask.bytesPerRow) * size.height(), '\0');
  mask.emojiPixels = mask.pixels;
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        mask.pixels[static_cast<qsizetype>(y) * mask.bytesPerRow + 4 * x + channel] = static_cast<char>(0xFF);
      }
    }
  }
  mask.generation = generation;
  return mask;
}

// A null device whose buffers run out after a set number, as a GPU out of memory would.
class RationedNullDevice : public gpu::NullDevice {
 public:
  int buffersLeft = 1 << 30;
  int asyncPipelineBuilds = 0;

  std::shared_ptr<gpu::Buffer> makeBuffer(std::size_t lengthBytes) override {
    if (buffersLeft <= 0) return nullptr;
    --buffersLeft;
    return NullDevice::makeBuffer(lengthBytes);
  }
  using NullDevice::makeRenderPipelineState;
  void makeRenderPipelineState(const gpu::RenderPipelineDescriptor& descriptor,
                               RenderPipelineHandler handler) override {
    ++asyncPipelineBuilds;
    NullDevice::makeRenderPipelineState(descriptor, std::move(handler));
  }
};

// Each test draws on its own headless GL device, with the submission gate open.
class GLBoardTest : public HeadlessGLTest<> {
 protected:
  void SetUp() override {
    gpu::SubmissionGate::shared().markLaunched();
    HeadlessGLTest::SetUp();
  }

  using HeadlessGLTest::pixelAt;
  static Pixel pixelAt(const BoardRenderer::SnapshotPixelBuffer& picture, int x, int y) {
    return pixelAt(picture.bgraBytes, picture.width, x, y);
  }
  // The pixel at the centre of a cell of a grid of `columns` × `rows` filling the picture.
  static Pixel cellCentre(const BoardRenderer::SnapshotPixelBuffer& picture, std::int64_t columns, std::int64_t rows,
                          std::int64_t column, std::int64_t row) {
    const double cellWidth = static_cast<double>(picture.width) / static_cast<double>(columns);
    const double cellHeight = static_cast<double>(picture.height) / static_cast<double>(rows);
    return pixelAt(picture, static_cast<int>((static_cast<double>(column) + 0.5) * cellWidth),
                   static_cast<int>((static_cast<double>(row) + 0.5) * cellHeight));
  }
  static int brightest(const Pixel& pixel) { return std::max({int{pixel[0]}, int{pixel[1]}, int{pixel[2]}}); }
};

}  // namespace lumivane::testing
