// The questions the live scene asks a document each time a board configuration is applied:
// does the timeline change anything, and does anything move on its own.
#include "objects/led_text_object_document.h"

#include <cmath>
#include <variant>

namespace lumivane {
namespace {

// The tolerance of a window's ends: one unit in the last place of 1.
constexpr double kWindowTolerance = 2.220446049250313e-16;  // 2^-52

// A sticker animates on its own when a track drives it or an indexed layer flips frames; vector
// frames change only through a track.
bool assetAnimates(const LEDStickerAsset& asset) {
  if (asset.animation && !asset.animation->tracks.empty()) return true;
  for (const LEDStickerLayer& layer : asset.layers) {
    const auto* indexed = std::get_if<LEDStickerLayer::Indexed>(&layer.content);
    if (indexed != nullptr && indexed->frames.size() > 1) return true;
  }
  return false;
}

}  // namespace

bool LEDTextObjectDocument::isStatic(double duration) const {
  for (const LEDTextObject& object : objects) {
    if (!object.isDrawable()) continue;
    if (object.keyframes.size() != 1) return false;
    if (!(std::fabs(object.visibleStart) <= kWindowTolerance)) return false;
    if (!(std::fabs(object.visibleEnd - duration) <= kWindowTolerance)) return false;
  }
  return true;
}

bool LEDTextObjectDocument::hasSymbolOrStickerMotion(const LEDSymbolCatalog& symbols, const LEDStickerCatalog& stickers,
                                                     LEDSymbolMotionPolicy policy, double positionSeconds) const {
  for (const LEDTextObject& object : objects) {
    if (!object.isDrawable()) continue;
    if (positionSeconds < object.visibleStart || positionSeconds > object.visibleEnd) continue;
    if (object.textPaint && object.textPaint->animates()) return true;

    if (const auto* symbol = std::get_if<LEDSymbolObjectRef>(&object.content)) {
      const LEDSymbolDefinition* definition = symbols.definition(symbol->symbolID, symbol->contentHash);
      if (definition != nullptr && definition->effectiveMotion(symbol->motion) != LEDSymbolMotion::none &&
          policy != LEDSymbolMotionPolicy::still) {
        return true;
      }
    } else if (const auto* sticker = std::get_if<LEDStickerObjectRef>(&object.content)) {
      if (policy == LEDSymbolMotionPolicy::still) continue;
      const LEDStickerDefinition* exact =
          exactStickerDefinition(*sticker, stickers, importedStickers, unavailableStickerAssets);
      if (exact != nullptr && assetAnimates(exact->asset)) return true;
      const LEDStickerDefinition* forMotion = motionStickerDefinition(*sticker, stickers, importedStickers);
      const std::span<const LEDSymbolMotion> supported =
          forMotion != nullptr ? std::span<const LEDSymbolMotion>(forMotion->supportedMotions)
                               : std::span<const LEDSymbolMotion>();
      if (sticker->effectiveMotion(supported) != LEDSymbolMotion::none) return true;
    }
  }
  return false;
}

}  // namespace lumivane
