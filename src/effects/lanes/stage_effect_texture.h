#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/texture.h"

#include <QByteArray>

#include <memory>

namespace lumivane {

// A bgra8Unorm texture of width × height pixels (truncated to whole pixels) holding `pixels`,
// rows of 4 × width bytes back to back: how both lanes upload a message's rasters. Throws
// ObjectRenderError: invalidSource when a side is below 1 or the byte count is not width ×
// height × 4, cannotAllocateTexture when the GPU refuses the texture or the upload.
std::shared_ptr<gpu::Texture> makeStageEffectMaskTexture(gpu::Device& device, const QByteArray& pixels, double width,
                                                         double height);

}  // namespace lumivane
