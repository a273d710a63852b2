#pragma once

#include "platform/gpu/texture.h"

#include <memory>

namespace lumivane::gpu {

// What a pass does with the attachment's pixels before it draws.
enum class LoadAction { dontCare, load, clear };
// Whether the pass's pixels are kept afterwards.
enum class StoreAction { dontCare, store };

struct ClearColor {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
};

struct RenderPassColorAttachment {
  std::shared_ptr<Texture> texture;
  LoadAction loadAction = LoadAction::load;
  StoreAction storeAction = StoreAction::store;
  ClearColor clearColor;
};

// One render pass drawing into one colour attachment over its whole size.
struct RenderPassDescriptor {
  RenderPassColorAttachment colorAttachment;
};

}  // namespace lumivane::gpu
