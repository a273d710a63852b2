#pragma once

#include "platform/gpu/texture.h"

#include <memory>
#include <optional>
#include <utility>

// No GL object: the descriptor names the textures of a framebuffer object's GL_COLOR_ATTACHMENT0/1;
// LoadAction clear is glClearBufferfv (load, dontCare: nothing), StoreAction dontCare glInvalidateFramebuffer.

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

// One render pass drawing over the whole size of one colour attachment, or of two: the second
// one receives fragment output location 1 and must be a texture of the first one's size (not
// a view's framebuffer). Each attachment is loaded, cleared and stored by its own actions.
struct RenderPassDescriptor {
  RenderPassColorAttachment colorAttachment;
  std::optional<RenderPassColorAttachment> secondColorAttachment;
};

// A pass that clears all of `texture` to `color` before it draws and keeps what it drew: the
// start of every frame drawn from scratch. Encoded without draws, it only clears.
inline RenderPassDescriptor clearingRenderPass(std::shared_ptr<Texture> texture, ClearColor color) {
  RenderPassDescriptor pass;
  pass.colorAttachment.texture = std::move(texture);
  pass.colorAttachment.loadAction = LoadAction::clear;
  pass.colorAttachment.storeAction = StoreAction::store;
  pass.colorAttachment.clearColor = color;
  return pass;
}

}  // namespace lumivane::gpu
