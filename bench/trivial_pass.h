#pragma once

// The trivial full-screen pass the board benchmarks measure against: one quad over the whole
// target, drawing a mid-grey texture of the target's size through a linear sampler.

#include "platform/gpu/command_encoders.h"
#include "platform/gpu/device.h"
#include "platform/gpu/render_pipeline.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumivane::bench {

class TrivialPass {
 public:
  // Makes what drawing into `target` needs, again when the target's size or format changed;
  // false when the device could not.
  bool prepare(gpu::Device& device, const gpu::Texture& target) {
    if (!pipeline_ || pipeline_->pixelFormat() != target.pixelFormat()) {
      pipeline_ = device.makeRenderPipelineState(gpu::makePremultipliedPipelineDescriptor(
          gpu::ShaderFunction(QStringLiteral("quad"), gpu::ShaderStage::vertex, kVertex),
          gpu::ShaderFunction(QStringLiteral("image"), gpu::ShaderStage::fragment, kFragment), target.pixelFormat()));
    }
    if (!image_ || image_->width() != target.width() || image_->height() != target.height()) {
      image_ = device.makeTexture({target.width(), target.height(), gpu::PixelFormat::bgra8Unorm});
      if (!image_) return false;
      const auto rowBytes = static_cast<std::size_t>(target.width()) * 4;
      const std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(target.height()), 0x80);
      image_->replaceRegion({0, 0, target.width(), target.height()}, pixels, rowBytes);
    }
    if (!sampler_) {
      gpu::SamplerDescriptor linear;
      linear.minFilter = linear.magFilter = gpu::SamplerFilter::linear;
      sampler_ = device.makeSamplerState(linear);
    }
    return pipeline_ && image_ && sampler_;
  }

  void encode(gpu::RenderCommandEncoder& encoder) const {
    encoder.setRenderPipelineState(pipeline_);
    encoder.setFragmentTexture(image_, 0);
    encoder.setFragmentSamplerState(sampler_, 0);
    encoder.drawTriangles(0, 6);
    encoder.endEncoding();
  }

 private:
  static constexpr const char* kVertex = R"(#version 430 core
out vec2 uv;
void main() {
  const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));
  uv = corners[gl_VertexID];
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";
  static constexpr const char* kFragment = R"(#version 430 core
layout(binding = 8) uniform sampler2D image;
in vec2 uv;
out vec4 color;
void main() { color = texture(image, uv); }
)";

  std::shared_ptr<gpu::RenderPipelineState> pipeline_;
  std::shared_ptr<gpu::Texture> image_;
  std::shared_ptr<gpu::SamplerState> sampler_;
};

}  // namespace lumivane::bench
