#pragma once

#include "platform/bundle.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/submission_gate.h"
#include "support/headless_gl_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lumivane::testing {

// A headless GL device per test, drawing with the bundle's shaders.
class ObjectGPUTest : public HeadlessGLTest<> {
 protected:
  void SetUp() override {
    gpu::SubmissionGate::shared().markLaunched();
    HeadlessGLTest::SetUp();
  }

  std::shared_ptr<gpu::RecordedCommandBuffer> commandBuffer() { return device_->makeCommandBuffer(); }

  // Commits and waits; the work must have succeeded.
  static void run(gpu::RecordedCommandBuffer& buffer) {
    buffer.commit();
    buffer.waitUntilCompleted();
    ASSERT_EQ(buffer.status(), gpu::CommandBufferStatus::completed) << buffer.errorDescription();
  }

  // A bgra8Unorm texture holding `pixels` (blue, green, red, alpha; rows of 4 × width bytes).
  std::shared_ptr<gpu::Texture> bgraTexture(int width, int height, const std::vector<std::uint8_t>& pixels) {
    auto texture = device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm});
    EXPECT_NE(texture, nullptr);
    if (texture) {
      EXPECT_TRUE(texture->replaceRegion({0, 0, width, height}, pixels, static_cast<std::size_t>(width) * 4));
    }
    return texture;
  }
};

// For its lifetime, points the bundle at a copy of the bundle's shaders that lacks one file.
class ShadersWithout {
 public:
  explicit ShadersWithout(const QString& fileName) : previous_(qgetenv(Bundle::kResourceDirVariable)) {
    const QDir source(Bundle::resourceDirectory() + QStringLiteral("/shaders"));
    EXPECT_TRUE(source.exists(fileName)) << fileName.toStdString();
    EXPECT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("shaders")));
    for (const QString& name : source.entryList(QDir::Files)) {
      if (name != fileName) QFile::copy(source.filePath(name), dir_.filePath(QStringLiteral("shaders/") + name));
    }
    qputenv(Bundle::kResourceDirVariable, dir_.path().toLocal8Bit());
  }
  ~ShadersWithout() { qputenv(Bundle::kResourceDirVariable, previous_); }
  ShadersWithout(const ShadersWithout&) = delete;
  ShadersWithout& operator=(const ShadersWithout&) = delete;

 private:
  QByteArray previous_;
  QTemporaryDir dir_;
};

}  // namespace lumivane::testing
