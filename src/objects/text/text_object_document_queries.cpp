// The questions the live scene asks a document each time a board configuration is applied:
// does the timeline change anything, and does anything move on its own.
#include "objects/text/text_object_document.h"

#include <cmath>
#include <variant>

namespace lumivane {
namespace {

// The tolerance of a window's ends: one unit in the last place of 1.
constexpr double kWindowTolerance = 2.220446049250313e-16;  // 2^-52

// A sticker animates on its own when a track drives it or an indexed layer flips frames; vector
// frames change only through a track.
bool assetAnimates(const StickerAsset& asset) {
  if (asset.animation && !asset.animation->tracks.empty()) return true;
  for (const StickerLayer& layer : asset.layers) {
    const auto* indexed = std::get_if<StickerLayer::Indexed>(&layer.content);
    if (indexed != nullptr && indexed->frames.size() > 1) return true;
  }
  return false;
}

}  // namespace

bool TextObjectDocument::isStatic(double duration) const {
  for (const TextObject& object : objects) {
    if (!object.isDrawable()) continue;
    if (object.keyframes.size() != 1) return false;
    if (!(std::fabs(object.visibleStart) <= kWindowTolerance)) return false;
    if (!(std::fabs(object.visibleEnd - duration) <= kWindowTolerance)) return false;
  }
  return true;
}

bool TextObjectDocument::hasSymbolOrStickerMotion(const SymbolCatalog& symbols, const StickerCatalog& stickers,
                                                  SymbolMotionPolicy policy, double positionSeconds) const {
  for (const TextObject& object : objects) {
    if (!object.isDrawable()) continue;
    if (positionSeconds < object.visibleStart || positionSeconds > object.visibleEnd) continue;
    if (object.textPaint && object.textPaint->animates()) return true;

    if (const auto* symbol = std::get_if<SymbolObjectRef>(&object.content)) {
      const SymbolDefinition* definition = symbols.definition(symbol->symbolID, symbol->contentHash);
      if (definition != nullptr && definition->effectiveMotion(symbol->motion) != SymbolMotion::none &&
          policy != SymbolMotionPolicy::still) {
        return true;
      }
    } else if (const auto* sticker = std::get_if<StickerObjectRef>(&object.content)) {
      if (policy == SymbolMotionPolicy::still) continue;
      const StickerDefinition* exact =
          exactStickerDefinition(*sticker, stickers, importedStickers, unavailableStickerAssets);
      if (exact != nullptr && assetAnimates(exact->asset)) return true;
      const StickerDefinition* forMotion = motionStickerDefinition(*sticker, stickers, importedStickers);
      const std::span<const SymbolMotion> supported = forMotion != nullptr
                                                          ? std::span<const SymbolMotion>(forMotion->supportedMotions)
                                                          : std::span<const SymbolMotion>();
      if (sticker->effectiveMotion(supported) != SymbolMotion::none) return true;
    }
  }
  return false;
}

}  // namespace lumivane
