/*
 * Runs one fixed sequence on the renderer: grid, cell layers sized to that grid, message, then the
 * uniform block, which draws on results of the earlier steps. The level and tint states are
 * locals, so no cell data carries over between calls. Whether the message is composed from layers
 * or set as plain text decides both which renderer calls are made and which text size and origin
 * the uniforms get.
 */
#include "render/danmaku_still_frame.h"

#include "effects/led_stage_effect_lane.h"
#include "model/board/banner_scroll.h"
#include "model/look/led_text_paint.h"
#include "render/danmaku_board_uniforms.h"
#include "render/danmaku_cell_tint_state.h"
#include "render/danmaku_led_frame_cells.h"
#include "render/danmaku_primary_level_cache.h"
#include "render/danmaku_secondary_level_state.h"

#include <algorithm>

namespace lumivane {

void loadStillFrame(DanmakuBoardRenderer& renderer, const DanmakuBoardConfiguration& view, QSizeF viewSize) {
  using Layer = DanmakuBoardRenderer::CellLayer;
  renderer.setHostedConfiguration(view);
  const LEDGridLayout grid = LEDGridLayout::forField(viewSize, view.ledPitch);
  renderer.setGrid(grid);

  DanmakuPrimaryLevelCache primaryLevels;
  // No overlay is passed here; the LED frame is merged in below, once its size has been checked.
  const std::vector<double> levels =
      primaryLevels.levels(view.legacyLevels, view.directLevels, view.directLayout, grid, std::nullopt);
  // The LED frame has to match the grid cell for cell: on 64 columns by 32 rows it needs 2048
  // levels. With any other count it is left out and the plain levels are uploaded.
  const bool frameFits = static_cast<std::int64_t>(view.ledFrameLevels.size()) == grid.cellCount();
  renderer.advanceLevels(Layer::primaryLevels, frameFits ? mergeLevels(levels, view.ledFrameLevels) : levels);

  // The first lane of the board field holds the mode; a graphicEQFrame present in another mode is
  // ignored.
  const bool graphicEQ = view.boardFieldUniform[0] == kGraphicEQBoardFieldMode;
  DanmakuSecondaryLevelState secondary;
  (void)secondary.update(view.directSecondaryLevels, view.directLayout, grid,
                         graphicEQ ? view.graphicEQFrame : std::nullopt, std::nullopt);
  renderer.advanceLevels(Layer::secondaryLevels, secondary.levels);

  DanmakuCellTintState primaryTints;
  DanmakuCellTintState secondaryTints;
  (void)primaryTints.update(view.directCellTints, view.directLayout, grid, std::nullopt);
  (void)secondaryTints.update(view.directSecondaryCellTints, view.directLayout, grid, std::nullopt);
  // Uploaded whatever update returned, since there is no earlier frame to compare with.
  renderer.advanceTints(Layer::tints, primaryTints.tints);
  renderer.advanceTints(Layer::secondaryTints, secondaryTints.tints);

  const bool still = view.playbackMode == DanmakuPlaybackMode::still;
  const bool vertical = view.scrollAxis == DanmakuScrollAxis::vertical;
  // Scrolling text has run from where it enters for the scroll time, at its speed.
  const double scrolledPoints = still ? 0
                                      : std::max(0.0, view.scrollTimestamp.value_or(0)) * kBannerScrollPointsPerSecond *
                                            view.scrollSpeedMultiplier;

  // A painted message is composed as a banner layer over the whole view, placed for its scroll.
  std::optional<LEDObjectRenderSnapshot> layers;
  // A stage effect takes precedence over a painted banner, even one without a live lane, which
  // then falls through to the plain text path.
  if (view.bannerPaint && !view.stageEffect) {
    // Set before the mask is prepared: if prepare yields nothing, the frame still counts as
    // composed, with no layers, and the message is not rasterised as plain text.
    layers = LEDObjectRenderSnapshot{viewSize, {}};
    const auto prepared =
        renderer.bannerMasks().prepare(view.message, view.textScale, view.playbackMode, view.scrollAxis,
                                       view.allowsPortraitTate, viewSize, view.fontSelection, 1.0);
    if (prepared) {
      layers = LEDBannerMaskCache::bannerSnapshot(prepared->source, view.playbackMode, view.scrollAxis, viewSize,
                                                  view.bannerPaint, view.timestamp, scrolledPoints);
    }
  }
  // A stage effect's live lane draws the message itself, under an empty list of layers.
  std::optional<LEDStageEffectLaneFrame> lane;
  if (view.stageEffect && view.stageEffect->usesLiveLane()) {
    layers = LEDObjectRenderSnapshot{viewSize, {}};
    {
      lane = LEDStageEffectLaneFrame{view.message,
                                     view.fontSelection,
                                     view.stageEffectColor,
                                     *view.stageEffect,
                                     view.stageEffectReduceMotion,
                                     view.stageEffectDimFlashing,
                                     view.timestamp,
                                     viewSize,
                                     static_cast<float>(view.ledPitch)};
    }
  }
  // Read before layers is moved from, because the text, size and origin choices below all depend
  // on it.
  const bool composed = layers.has_value();
  renderer.setPendingStageEffectFrame(std::move(lane));
  renderer.setPendingObjectSnapshot(std::move(layers));

  if (composed) {
    // The compositor fills the text textures.
  } else if (view.textMaskOverride) {
    // A ready mask replaces rasterising the message, but only when nothing is composed.
    renderer.applyTextMaskOverride(*view.textMaskOverride);
  } else {
    renderer.rebuildTextTextures(view.message, view.playbackMode, view.scrollAxis, view.allowsPortraitTate,
                                 view.fontSelection, viewSize.width(), viewSize.height(), view.textScale);
  }
  renderer.setMaterialStyle(view.materialStyle);
  renderer.setCameraTexture(view.cameraTexture);

  // The tint states must have been updated by now for their hasRainbow to count. The banner tint's
  // fourth lane marks a rainbow above 1.5, so 2 does and 1 does not, and it is ignored when a
  // banner paint is set.
  const bool showsRainbow = view.isRainbow || primaryTints.hasRainbow || secondaryTints.hasRainbow ||
                            (!view.bannerPaint && view.bannerTint[3] > 1.5f);
  DanmakuBoardUniformValues values;
  values.viewSize = viewSize;
  values.columns = grid.columns;
  values.rows = grid.rows;
  // The renderer's text size is asked for only after the text step above; composed layers span the
  // whole view instead.
  values.textSize = composed ? viewSize : renderer.textSize();
  if (composed) {
    values.textOrigin = QPointF(0, 0);
  } else {
    // With a scrollTimestamp of 2 and a speed multiplier of 1.5, scrolledPoints is 3 times
    // kBannerScrollPointsPerSecond; a negative timestamp counts as 0.
    values.textOrigin = bannerScrollOrigin(still, vertical, viewSize, values.textSize, scrolledPoints);
    // Only still text is moved onto whole cells here; a scrolling origin is passed on as computed.
    if (still) values.textOrigin = placedOnWholeCells(values.textOrigin, grid.cellSize);
  }
  // A phase of -1 is passed when nothing shown is rainbow.
  values.huePhase = showsRainbow ? rainbowPhase(view.timestamp) : -1;
  // Just the configuration's own flag: it stays false when the rainbow comes only from cell tints
  // or the banner tint, though huePhase is then set.
  values.isRainbow = view.isRainbow;
  values.materialStyle = view.materialStyle;
  values.shaderTimeSeconds = view.timestamp;
  values.boardTint = view.boardTint;
  values.tintScale = view.tintScale;
  values.isCameraSafe = view.isCameraSafe;
  values.ledTextReserve = view.ledTextReserve;
  values.secondaryTint = view.secondaryTint;
  // The mosaic needs a camera texture as well as its switch, so enabling it without one has no
  // effect.
  values.cameraMosaic = view.cameraMosaicEnabled && view.cameraTexture != nullptr;
  values.textEffect = view.textEffectUniform;
  values.boardField = view.boardFieldUniform;
  values.bannerTint = view.bannerTint;
  renderer.writeUniforms(composeBoardUniforms(values));
}

}  // namespace lumivane
