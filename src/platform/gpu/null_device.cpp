/*
 * Implements the device interface on plain memory, with each factory returning a small Null class.
 * Texture uploads land in a byte vector that the read methods convert by format. Command buffers
 * and handler-based pipeline builds finish immediately, but both report through the one queue in
 * completions_, so callers see results only in the order of calls they would use with a real
 * device. hasWorkInFlight() is simply whether that queue still has entries.
 */
#include "platform/gpu/null_device.h"

#include <algorithm>
#include <cstring>

namespace lumivane::gpu {
namespace {

class NullBuffer final : public Buffer {
 public:
  explicit NullBuffer(std::size_t lengthBytes) : Buffer(lengthBytes) {}

 protected:
  bool uploadCheckedRange(std::size_t, std::size_t) override { return true; }
};

class NullTexture final : public Texture {
 public:
  // The vector starts zeroed, with rows packed tightly. Sizes are widened before multiplying
  // because the largest texture, 16384 × 16384 at 16 bytes per pixel, needs 4294967296 bytes, more
  // than an int holds.
  explicit NullTexture(const TextureDescriptor& descriptor)
      : Texture(descriptor),
        pixels_(static_cast<std::size_t>(descriptor.width) * static_cast<std::size_t>(descriptor.height) *
                bytesPerPixel(descriptor.pixelFormat)) {}

 protected:
  bool replaceCheckedRegion(const PixelRegion& region, const std::uint8_t* bytes, std::size_t bytesPerRow) override {
    const std::size_t pixelBytes = bytesPerPixel(pixelFormat());
    const std::size_t rowBytes = static_cast<std::size_t>(region.width) * pixelBytes;
    for (int row = 0; row < region.height; ++row) {
      // Source rows are bytesPerRow apart, while stored rows follow each other without padding. In
      // a bgra8Unorm texture 4 pixels wide, a region at x 1, y 2 starts at byte (2 × 4 + 1) × 4 =
      // 36, and its next row at 52. The region must already lie inside the texture.
      const std::size_t target =
          (static_cast<std::size_t>(region.y + row) * static_cast<std::size_t>(width()) + region.x) * pixelBytes;
      std::memcpy(pixels_.data() + target, bytes + static_cast<std::size_t>(row) * bytesPerRow, rowBytes);
    }
    return true;
  }

  std::vector<std::uint8_t> readPixels() const override {
    if (pixelFormat() == PixelFormat::bgra8Unorm) return pixels_;
    if (pixelFormat() == PixelFormat::r8Unorm) return greyToBGRA8(pixels_);
    if (isIntegerFormat(pixelFormat())) return {};
    // Only rgba16Float gets here. Its stored 8 bytes per pixel do not fit the 4-byte result, so
    // zeros of the right size are returned: 16 bytes for a 2 × 2 texture.
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * 4);
  }

  std::vector<std::uint32_t> readIntegers() const override {
    // Each byte becomes a value of its own here, whereas the copy below joins four bytes into one
    // value in host byte order. One rgba32Uint pixel thus gives 4 values.
    if (pixelFormat() == PixelFormat::r8Uint) return {pixels_.begin(), pixels_.end()};
    std::vector<std::uint32_t> values(pixels_.size() / sizeof(std::uint32_t));
    std::memcpy(values.data(), pixels_.data(), values.size() * sizeof(std::uint32_t));
    return values;
  }

 private:
  std::vector<std::uint8_t> pixels_;
};

class NullSamplerState final : public SamplerState {
 public:
  explicit NullSamplerState(const SamplerDescriptor& descriptor) : SamplerState(descriptor) {}
};

class NullRenderPipelineState final : public RenderPipelineState {
 public:
  explicit NullRenderPipelineState(const RenderPipelineDescriptor& descriptor)
      : RenderPipelineState(descriptor.colorAttachment, descriptor.secondColorAttachment) {}
};

class NullComputePipelineState final : public ComputePipelineState {
 public:
  NullComputePipelineState() : ComputePipelineState(ThreadgroupSize{}) {}
};

class NullCommandBuffer final : public RecordedCommandBuffer {
 public:
  explicit NullCommandBuffer(std::weak_ptr<CompletionQueue> completions)
      : RecordedCommandBuffer(std::move(completions)) {}

 private:
  // Runs inside commit(), so the buffer is already finished when commit() returns. The base class
  // calls refresh() and wait() only in the committed state, which is why both can be empty.
  void submit() override { finish(CommandBufferStatus::completed); }
  void refresh() const override {}
  void wait() override {}
};

}  // namespace

std::shared_ptr<Buffer> NullDevice::makeBuffer(std::size_t lengthBytes) {
  if (lengthBytes == 0) return nullptr;
  return std::make_shared<NullBuffer>(lengthBytes);
}

std::shared_ptr<Texture> NullDevice::makeTexture(const TextureDescriptor& descriptor) {
  if (descriptor.width <= 0 || descriptor.height <= 0 || descriptor.width > kMaxTextureSide ||
      descriptor.height > kMaxTextureSide) {
    return nullptr;
  }
  return std::make_shared<NullTexture>(descriptor);
}

std::shared_ptr<SamplerState> NullDevice::makeSamplerState(const SamplerDescriptor& descriptor) {
  return std::make_shared<NullSamplerState>(descriptor);
}

std::shared_ptr<RenderPipelineState> NullDevice::makeRenderPipelineState(const RenderPipelineDescriptor& descriptor) {
  checkStages(descriptor);
  return std::make_shared<NullRenderPipelineState>(descriptor);
}

void NullDevice::makeRenderPipelineState(const RenderPipelineDescriptor& descriptor, RenderPipelineHandler handler) {
  std::shared_ptr<RenderPipelineState> pipeline;
  std::optional<GPUError> error;
  try {
    // This is a virtual call, so a subclass that overrides the direct overload also changes what
    // handlers receive. A GPUError is kept and passed on with a null pipeline; on success the
    // error is empty.
    pipeline = makeRenderPipelineState(descriptor);
  } catch (const GPUError& e) {
    error = e;
  }
  // The handler is queued even on failure and so never runs inside this call.
  completions_->add([handler = std::move(handler), pipeline, error] {
    handler(pipeline, error);
    return true;
  });
}

std::shared_ptr<ComputePipelineState> NullDevice::makeComputePipelineState(const ShaderFunction& function) {
  if (function.stage() != ShaderStage::compute) {
    throw GPUError(function.name().toStdString() + " is not a compute function");
  }
  return std::make_shared<NullComputePipelineState>();
}

std::shared_ptr<RecordedCommandBuffer> NullDevice::makeCommandBuffer() {
  return std::make_shared<NullCommandBuffer>(completions_);
}

void NullDevice::pollCompletions() { completions_->poll(); }

bool NullDevice::hasWorkInFlight() const { return !completions_->isEmpty(); }

}  // namespace lumivane::gpu
