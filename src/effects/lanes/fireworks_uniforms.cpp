/*
 * Packs one frame of the fireworks show into the uniform block, passing most values through and
 * converting the message rectangle from pixels to fractions of the canvas.
 */
#include "effects/lanes/fireworks_uniforms.h"

namespace lumivane {

FireworksUniforms FireworksUniforms::make(const FireworksShow::LiveShells& live, const QRectF& messageRectPixels,
                                          const Float3& tint, float ledPitchPixels, bool dimFlashing,
                                          double canvasWidthPixels, double canvasHeightPixels) {
  FireworksUniforms u;
  u.canvas = {static_cast<float>(canvasWidthPixels), static_cast<float>(canvasHeightPixels), ledPitchPixels, 0};
  u.show = {live.time, live.waterline, 0, 0};
  // Each division runs in double and is narrowed afterwards: x 480 on a canvas 1920 wide gives
  // 0.25. Both canvas sides must be above zero, since they are the divisors.
  u.textRect = {static_cast<float>(messageRectPixels.x() / canvasWidthPixels),
                static_cast<float>(messageRectPixels.y() / canvasHeightPixels),
                static_cast<float>(messageRectPixels.width() / canvasWidthPixels),
                static_cast<float>(messageRectPixels.height() / canvasHeightPixels)};
  u.tint = {tint[0], tint[1], tint[2], 0};
  u.counts = {static_cast<std::uint32_t>(live.shells.size()), static_cast<std::uint32_t>(live.setting), 0,
              dimFlashing ? 1u : 0u};
  return u;
}

}  // namespace lumivane
