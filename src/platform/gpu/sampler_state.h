#pragma once

// gpu::SamplerState is a GL sampler object (glGenSamplers); the descriptor becomes its parameters:
// GL_NEAREST / GL_LINEAR filters, GL_CLAMP_TO_EDGE or GL_CLAMP_TO_BORDER with a transparent border.

namespace lumivane::gpu {

enum class SamplerFilter { nearest, linear };
// clampToZero reads transparent black (0, 0, 0, 0) outside the texture.
enum class SamplerAddressMode { clampToEdge, clampToZero };

struct SamplerDescriptor {
  SamplerFilter minFilter = SamplerFilter::nearest;
  SamplerFilter magFilter = SamplerFilter::nearest;
  SamplerAddressMode sAddressMode = SamplerAddressMode::clampToEdge;
  SamplerAddressMode tAddressMode = SamplerAddressMode::clampToEdge;

  friend bool operator==(const SamplerDescriptor&, const SamplerDescriptor&) = default;
};

// How shaders filter a texture and read outside it. GL pairs a sampler with a texture unit, so
// a sampler bound at index i of a stage applies to the texture bound at index i of that stage.
//
// Made by a Device; the GL object is freed when the last holder lets go.
class SamplerState {
 public:
  virtual ~SamplerState() = default;
  SamplerState(const SamplerState&) = delete;
  SamplerState& operator=(const SamplerState&) = delete;

  const SamplerDescriptor& descriptor() const { return descriptor_; }

 protected:
  explicit SamplerState(const SamplerDescriptor& descriptor) : descriptor_(descriptor) {}

 private:
  SamplerDescriptor descriptor_;
};

}  // namespace lumivane::gpu
