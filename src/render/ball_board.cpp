/*
 * Turns the state of the board into the geometry that the ball step collides with. ballBoard
 * settles whether the text is still or scrolling, gets its mask from the editor, the shared cache
 * or a new rasterization, and then asks for the mask's origin. The cache lives in the BallField
 * passed in, so a call may replace the mask that other board fields would reuse.
 */
#include "render/ball_board.h"

#include "model/board/banner_scroll.h"
#include "model/board/grid_layout.h"

namespace lumivane {
namespace {

std::shared_ptr<const TextMask> rasterizedMask(const BallField::MaskKey& key, const FontSelection& font) {
  if (key.text.isEmpty()) return nullptr;
  const QSizeF field(key.width, key.height);
  // The balls need only the lit pixels: no paint identifiers, reveal layouts or cancellation.
  constexpr double kPixelScale = 1;
  // Scrolling text follows the scroll axis alone. Still text ignores it and stands vertical when
  // allowed and the field is at least as high as wide: 300 × 400 qualifies, 400 × 300 does not.
  const bool vertical =
      (!key.still && key.vertical) || (key.still && key.allowsPortraitTate && key.height >= key.width);
  std::optional<TextMask> mask =
      vertical ? TextMask::rasterizeVertical(key.text, key.still, font, std::nullopt, field, key.textScale, kPixelScale,
                                             std::nullopt, false, false, {})
               : TextMask::rasterizeFitted(key.text, key.still, font, false, {}, field, key.textScale, kPixelScale);
  if (!mask) return nullptr;
  return std::make_shared<const TextMask>(std::move(*mask));
}

}  // namespace

BallField::Board ballBoard(const BallBoardInputs& inputs, BallField& balls) {
  const OverlayPresentation& presentation = inputs.presentation;
  const bool still = inputs.isEditing || presentation.mainIsLiveDigits || inputs.playbackMode == PlaybackMode::still;
  const bool vertical = inputs.scrollAxis == ScrollAxis::vertical;
  const double width = inputs.fieldSize.width(), height = inputs.fieldSize.height();

  // A field 640 points wide with 128 columns gives a pitch of 5 points.
  const GridLayout grid = GridLayout::forField(inputs.fieldSize, inputs.ledPitch);
  // A field with no grid has no pitch, so the balls stand still on it.
  const double cellPitch = grid.columns > 0 ? width / double(grid.columns) : 0;

  std::shared_ptr<const TextMask> mask;
  if (inputs.isEditing) {
    mask = inputs.editMask;
  } else {
    const FontSelection font =
        presentation.mainIsLiveDigits ? inputs.fontSelection.withMonospacedDigits(true) : inputs.fontSelection;
    BallField::MaskKey key{presentation.main,
                           font.fontId,
                           font.postScriptName,
                           font.resolvedRevision,
                           font.usesMonospacedDigits,
                           inputs.textScale,
                           still,
                           vertical,
                           inputs.allowsPortraitTate,
                           width,
                           height};
    // A null mask counts as a hit too, so text that yields none is not rasterized again at each
    // step.
    if (balls.maskCache && balls.maskCache->key == key) {
      mask = balls.maskCache->mask;
    } else {
      mask = rasterizedMask(key, font);
      // The key is moved, so this has to follow the rasterization that reads it.
      balls.maskCache = BallField::MaskCache{std::move(key), mask};
    }
  }

  QPointF origin;
  // Without a mask the origin stays at zero, which hitsText does not read in that case.
  if (mask) {
    origin = bannerScrollOrigin(still, vertical, inputs.fieldSize, QSizeF(mask->size), inputs.traveled);
  }
  return {inputs.fieldSize, cellPitch, std::move(mask), origin};
}

}  // namespace lumivane
