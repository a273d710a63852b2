/*
 * Validates the inputs of one compute pass, prepares its output textures and records the dispatch
 * into the caller's command buffer. The checks and the allocation come before the encoder is made,
 * so a rejected frame leaves nothing encoded. The output textures are kept in target_ between
 * calls, and a call that composes to the same size draws into the same ones. A caller therefore
 * has to use one result before asking for the next.
 */
#include "effects/lanes/gift_effect_board_compositor.h"

#include "objects/object_board_compositor.h"

#include <QString>

#include <cmath>
#include <span>
#include <utility>

namespace lumivane {
namespace {

const char* failureText(GiftEffectBoardCompositor::Failure::Code code) {
  using Code = GiftEffectBoardCompositor::Failure::Code;
  switch (code) {
    case Code::missingKernel:
      return "the gift effect kernel is missing";
    case Code::invalidCanvas:
      return "the gift effect canvas is out of range";
    case Code::invalidSource:
      return "the gift effect message is unusable";
    case Code::allocation:
      return "the gift effect textures cannot be allocated";
    case Code::encoder:
      return "the gift effect pass cannot be encoded";
  }
  // Reached only by a value outside the enumerators; with no default case in the switch, a
  // compiler can warn when a new code has no text.
  return "the gift effect failed";
}

// Views the object's own bytes without copying them, so the object has to outlive the span.
template <class T>
std::span<const std::byte> bytesOf(const T& value) {
  return std::as_bytes(std::span(&value, 1));
}

}  // namespace

GiftEffectBoardCompositor::Failure::Failure(Code code) : std::runtime_error(failureText(code)), code_(code) {}

GiftEffectBoardCompositor::GiftEffectBoardCompositor(std::shared_ptr<gpu::Device> device,
                                                     const gpu::ShaderLibrary& library,
                                                     gpu::PixelFormat maskPixelFormat)
    : device_(std::move(device)), maskPixelFormat_(maskPixelFormat) {
  pipeline_ = makeStageEffectKernel(*device_, library, QString::fromLatin1(kKernelName));
  if (!pipeline_) throw Failure(Failure::Code::missingKernel);
}

GiftEffectBoardCompositor::Output GiftEffectBoardCompositor::composite(
    std::shared_ptr<gpu::Texture> text, std::shared_ptr<gpu::Texture> emoji, std::shared_ptr<gpu::Texture> identifiers,
    std::shared_ptr<gpu::Buffer> clusters, std::uint32_t count, const StageEffectUniforms& uniforms, const Float3& tint,
    double canvasWidthPixels, double canvasHeightPixels, gpu::RecordedCommandBuffer& commandBuffer,
    double compositionScale) {
  if (!Output::acceptsCanvasSide(canvasWidthPixels) || !Output::acceptsCanvasSide(canvasHeightPixels)) {
    throw Failure(Failure::Code::invalidCanvas);
  }
  // The buffer may be longer than needed but not shorter: 10 clusters need 320 bytes at 32 bytes a
  // record. A count of 0 passes with any buffer that is not null.
  if (!clusters || clusters->lengthBytes() < std::size_t{count} * sizeof(StageEffectCluster)) {
    throw Failure(Failure::Code::invalidSource);
  }
  const Float4& rect = uniforms.textRect;
  // Catches a rectangle nobody filled in, since StageEffectFrame::uniforms() leaves it zero and a
  // zero width or height fails here. The origin only has to be finite, so a message may start
  // outside the canvas.
  if (!std::isfinite(rect[0]) || !std::isfinite(rect[1]) || !std::isfinite(rect[2]) || !std::isfinite(rect[3]) ||
      !(rect[2] > 0) || !(rect[3] > 0)) {
    throw Failure(Failure::Code::invalidSource);
  }
  if (!text || !emoji || !identifiers) throw Failure(Failure::Code::invalidSource);
  const int width = ObjectBoardCompositor::composedSide(canvasWidthPixels, compositionScale);
  const int height = ObjectBoardCompositor::composedSide(canvasHeightPixels, compositionScale);
  // The result goes through a local so that a failed allocation throws before target_ is replaced.
  auto target = Output::reusingOrMaking(target_, *device_, width, height, maskPixelFormat_);
  if (!target) throw Failure(Failure::Code::allocation);
  target_ = std::move(target);

  auto encoder = commandBuffer.makeComputeCommandEncoder();
  if (!encoder) throw Failure(Failure::Code::encoder);
  const Float4 tintBlock{tint[0], tint[1], tint[2], 1};
  // The slot numbers are a contract with the kernel: textures 0 to 2 are read and 3 to 5 are the
  // lane's outputs, while buffers 0 to 3 hold the uniforms, cluster records, record count and
  // tint.
  encoder->setComputePipelineState(pipeline_);
  encoder->setTexture(std::move(text), 0);
  encoder->setTexture(std::move(emoji), 1);
  encoder->setTexture(std::move(identifiers), 2);
  encoder->setTexture(target_->text, 3);
  encoder->setTexture(target_->emoji, 4);
  encoder->setTexture(target_->ownership, 5);
  encoder->setBytes(bytesOf(uniforms), 0);
  encoder->setBuffer(std::move(clusters), 1);
  encoder->setBytes(bytesOf(count), 2);
  encoder->setBytes(bytesOf(tintBlock), 3);
  // The grid covers the composed size, not the canvas, so a smaller composition scale also means
  // fewer threadgroups.
  const gpu::GridDispatch groups = gpu::gridThreadgroups(width, height, pipeline_->threadgroupSize());
  encoder->dispatchThreadgroups(groups.x, groups.y, groups.z);
  encoder->endEncoding();
  return *target_;
}

}  // namespace lumivane
