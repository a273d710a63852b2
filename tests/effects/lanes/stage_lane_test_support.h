#pragma once

#include "effects/lanes/stage_effect_lane.h"
#include "platform/bundle.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/submission_gate.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumivane::testing {

// Placement of the object compositor's layers, as its vertex function receives it: a box
// (centre x, y, width, height in canvas pixels) and (rotation, canvas width, height,
// mirrored). Stands in for the compositor's own function where the bundle lacks it.
inline const std::string kLayerPlacementVertexSource = R"(#version 430 core
layout(std140, binding = 0) uniform Placement { vec4 box; vec4 frame; };
out vec2 vTexCoord;
out vec2 vCanvasFraction;
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  vec2 corner = corners[gl_VertexID];
  vec2 local = (corner - 0.5) * box.zw;
  float s = sin(frame.x), c = cos(frame.x);
  vec2 point = box.xy + vec2(c * local.x - s * local.y, s * local.x + c * local.y);
  vCanvasFraction = point / frame.yz;
  vTexCoord = vec2(frame.w > 0.5 ? 1.0 - corner.x : corner.x, corner.y);
  gl_Position = vec4(vCanvasFraction.x * 2.0 - 1.0, 1.0 - vCanvasFraction.y * 2.0, 0.0, 1.0);
}
)";

// A headless GL device per test over a bundle of the application's shaders; tests can leave
// shaders out to see a lane fail.
class StageLaneTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gpu::SubmissionGate::shared().markLaunched();
    sourceShaders_ = Bundle::resourceDirectory() + QStringLiteral("/shaders");
    previousResourceDir_ = qgetenv(Bundle::kResourceDirVariable);
    makeBundle({});
    context_ = gpu::HeadlessEGLContext::create();
    device_ = gpu::GLDevice::create(context_);
  }

  void TearDown() override {
    lane_.reset();
    device_.reset();
    context_.reset();
    qputenv(Bundle::kResourceDirVariable, previousResourceDir_);
  }

  // A fresh bundle holding the application's shaders but those `left out`.
  void makeBundle(const QStringList& leftOut) {
    const QString bundle = path(QStringLiteral("bundle%1").arg(bundles_++));
    ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/shaders")));
    for (const QString& name : QDir(sourceShaders_).entryList(QDir::Files)) {
      if (leftOut.contains(QFileInfo(name).completeBaseName())) continue;
      ASSERT_TRUE(QFile::copy(sourceShaders_ + QLatin1Char('/') + name, bundle + QStringLiteral("/shaders/") + name));
    }
    const QString vertex = bundle + QStringLiteral("/shaders/ledObjectCompositeVertex.vert");
    if (!leftOut.contains(QStringLiteral("ledObjectCompositeVertex")) && !QFile::exists(vertex)) {
      QFile file(vertex);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(kLayerPlacementVertexSource.data(), static_cast<qint64>(kLayerPlacementVertexSource.size()));
    }
    qputenv(Bundle::kResourceDirVariable, bundle.toLocal8Bit());
  }

  static StageEffectLaneFrame frameOf(const StageEffect& effect, double timeSeconds,
                                      const QString& message = QStringLiteral("HI")) {
    StageEffectLaneFrame frame;
    frame.message = message;
    frame.color = ColorMode::named(ColorMode::Kind::white);
    frame.effect = effect;
    frame.timeSeconds = timeSeconds;
    frame.canvasPixels = QSizeF(320, 180);
    frame.ledPitchPixels = 4;
    return frame;
  }

  // The frame drawn through the test's lane at `compositionScale`, waited for.
  StageEffectOutput draw(const StageEffectLaneFrame& frame, double compositionScale = 1) {
    auto commandBuffer = device_->makeCommandBuffer();
    const StageEffectOutput output = renderStageEffectLane(lane_, device_, frame, *commandBuffer, compositionScale);
    commandBuffer->commit();
    commandBuffer->waitUntilCompleted();
    EXPECT_EQ(commandBuffer->status(), gpu::CommandBufferStatus::completed) << commandBuffer->errorDescription();
    return output;
  }

  // A read-back texture: blue, green, red, alpha bytes, top row first.
  struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    explicit Picture(const gpu::Texture& texture)
        : width(texture.width()), height(texture.height()), bytes(texture.readBGRA8Pixels()) {}

    int channel(int x, int y, int index) const {
      return bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                   static_cast<std::size_t>(index)];
    }
    int alpha(int x, int y) const { return channel(x, y, 3); }
    // The largest alpha in the rectangle [x0, x1) × [y0, y1).
    int maxAlpha(int x0, int y0, int x1, int y1) const {
      int best = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) best = std::max(best, alpha(x, y));
      return best;
    }
    long sumAlpha(int x0, int y0, int x1, int y1) const {
      long sum = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += alpha(x, y);
      return sum;
    }
  };

  QString sourceShaders_;
  QByteArray previousResourceDir_;
  int bundles_ = 0;
  std::shared_ptr<gpu::HeadlessEGLContext> context_;
  std::shared_ptr<gpu::GLDevice> device_;
  std::optional<StageEffectLane> lane_;
};

}  // namespace lumivane::testing
