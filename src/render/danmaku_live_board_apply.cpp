// Applying a configuration: the incremental part of the live board.
#include "render/danmaku_live_board.h"

#include "model/board/banner_scroll.h"
#include "render/danmaku_scroll_export_clock.h"
#include "render/danmaku_video_recording_frame_handle.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// Same value as SecondaryLevelState::kLitThreshold, so both layers agree on what is dark; a level
// of exactly 0.001 is dark.
constexpr double kLitLevel = 0.001;
constexpr float kGraphicEQMode = kGraphicEQBoardFieldMode;

bool anyLevelLit(const std::vector<double>& levels) {
  return std::any_of(levels.begin(), levels.end(), [](double level) { return level > kLitLevel; });
}

// Per cell the larger of the level and the LED frame's occupancy; a missing value counts as 0.
std::vector<double> mergedWithOccupancy(const std::vector<double>& levels, const std::vector<double>& occupancy) {
  std::vector<double> merged(std::max(levels.size(), occupancy.size()), 0.0);
  for (std::size_t i = 0; i < merged.size(); ++i) {
    const double level = i < levels.size() ? levels[i] : 0.0;
    const double occupied = i < occupancy.size() ? occupancy[i] : 0.0;
    // Levels {0.2, 0.5} with occupancy {1} give {1, 0.5}; an empty occupancy leaves the levels as
    // they are.
    merged[i] = std::max(level, occupied);
  }
  return merged;
}

Float3 scaledTint(const Float3& tint, double scale) {
  const auto s = static_cast<float>(scale);
  return {tint[0] * s, tint[1] * s, tint[2] * s};
}

Float4 scaledBannerTint(const Float4& tint, double scale) {
  const auto s = static_cast<float>(scale);
  // The fourth component is left unscaled; the scale applies to the colour alone.
  return {tint[0] * s, tint[1] * s, tint[2] * s, tint[3]};
}

}  // namespace

// Notes a change of the configured stage effect. apply() calls this before its early returns, so a
// change that arrives while the display is off or the view has no size still clears the
// static-frame flag.
void DanmakuLiveBoard::trackStageEffect(const DanmakuBoardConfiguration& configuration) {
  if (configuration.stageEffect == lastStageEffect_ &&
      configuration.stageEffectReduceMotion == lastStageEffectReduceMotion_ &&
      configuration.stageEffectDimFlashing == lastStageEffectDimFlashing_) {
    return;
  }
  presentedStaticFrame_ = false;
  lastStageEffect_ = configuration.stageEffect;
  lastStageEffectReduceMotion_ = configuration.stageEffectReduceMotion;
  lastStageEffectDimFlashing_ = configuration.stageEffectDimFlashing;
}

// Makes the configured effect the one the baked levels are computed from. Reached once the view
// has a size. A change of the dim-flashing switch does not clear the flag here because
// trackStageEffect() has already done so in the same apply.
void DanmakuLiveBoard::takeOverStageEffect(const DanmakuBoardConfiguration& configuration, double scrollTime) {
  if (configuration.stageEffect != activeStageEffect_ ||
      configuration.stageEffectReduceMotion != activeStageEffectReduceMotion_) {
    presentedStaticFrame_ = false;
  }
  activeStageEffect_ = configuration.stageEffect;
  activeStageEffectReduceMotion_ = configuration.stageEffectReduceMotion;
  activeStageEffectDimFlashing_ = configuration.stageEffectDimFlashing;
  // Taken over on every call, changed effect or not, because the baked show is sampled at this
  // time.
  activeStageEffectTime_ = scrollTime;
}

// Redraws the text textures when something they depend on has changed, and tells whether it did.
// The playback mode and scroll axis are not part of lastText_; their changes come in through
// scrollModeChanged.
bool DanmakuLiveBoard::rebuildTextIfNeeded(const DanmakuBoardConfiguration& configuration, QSizeF viewport,
                                           bool gridUnchanged, bool scrollModeChanged, double scrollTime) {
  std::optional<DanmakuBoardRenderer::TextMaskIdentity> overrideIdentity;
  if (configuration.textMaskOverride) {
    overrideIdentity = DanmakuBoardRenderer::textMaskIdentity(*configuration.textMaskOverride);
  }
  // Two absent overrides compare equal. Removing an override counts as a change, which brings the
  // message's own text back.
  const bool overrideUnchanged = overrideIdentity == lastTextMaskOverrideIdentity_;
  // Stored before the early return, so the next call compares with this configuration in either
  // case.
  lastTextMaskOverrideIdentity_ = overrideIdentity;

  const bool inputsUnchanged =
      gridUnchanged && lastText_.viewport == viewport && lastText_.message == configuration.message &&
      lastText_.textScale == configuration.textScale && lastText_.fontSelection == configuration.fontSelection &&
      !scrollModeChanged && lastText_.allowsPortraitTate == configuration.allowsPortraitTate && overrideUnchanged;
  // Object layers do not exist yet, so the plain text textures are always what the pass draws
  // and their visual identity never changes.
  if (inputsUnchanged) return false;

  if (configuration.textMaskOverride) {
    renderer_->applyTextMaskOverride(*configuration.textMaskOverride);
  } else {
    renderer_->rebuildTextTextures(configuration.message, configuration.playbackMode, configuration.scrollAxis,
                                   configuration.allowsPortraitTate, configuration.fontSelection, viewport.width(),
                                   viewport.height(), configuration.textScale);
  }
  ++textRebuildCount_;
  lastText_ = TextInputs{viewport, configuration.message, configuration.textScale, configuration.fontSelection,
                         configuration.allowsPortraitTate};
  // New text starts its scroll afresh. Moving the timestamp along with the distance makes the
  // elapsed time in this apply zero; otherwise the gap since the last apply would push the new
  // text forward at once.
  clock_.scrollDistancePoints = 0;
  clock_.lastScrollTimestamp = scrollTime;
  return true;
}

// Brings the four per-cell layers up to date, uploading those whose values changed, or all of them
// after a grid change. The renderer's grid has to be set beforehand, since every layer is sized
// from it.
void DanmakuLiveBoard::uploadLevels(const DanmakuBoardConfiguration& configuration, bool gridUnchanged,
                                    const std::optional<DanmakuBakedOverlays>& baked, Changes& changes) {
  using Layer = DanmakuBoardRenderer::CellLayer;
  const LEDGridLayout& grid = renderer_->grid();
  const std::int64_t cellCount = grid.cellCount();

  // Primary levels, raised to the LED frame's cells.
  std::vector<double> levels =
      primaryLevelCache_.levels(configuration.legacyLevels, configuration.directLevels, configuration.directLayout,
                                grid, baked ? baked->primaryLevels : std::nullopt);
  // Stays empty when there is no LED frame now and there was none before.
  std::vector<double> occupancy;
  if (static_cast<std::int64_t>(configuration.ledFrameLevels.size()) == cellCount) {
    // Also taken when the frame's level count does not match the grid. After a frame goes, the
    // first apply finds zeros in place of its levels and uploads; the next finds zeros on both
    // sides and does not.
    occupancy = configuration.ledFrameLevels;
  } else if (!configuration.ledFrameLevels.empty() || !lastOccupancy_.empty()) {
    // Zeros rather than nothing, so the cells of a frame that went are cleared.
    occupancy.assign(static_cast<std::size_t>(std::max<std::int64_t>(cellCount, 0)), 0.0);
  }
  const bool occupancyUnchanged = occupancy == lastOccupancy_;
  lastOccupancy_ = occupancy;
  // Levels and occupancy are compared separately, before merging, so that each is checked against
  // its own last value.
  if (!gridUnchanged || levels != lastDisplayLevels_ || !occupancyUnchanged) {
    renderer_->advanceLevels(Layer::primaryLevels, mergedWithOccupancy(levels, occupancy));
    ++cellUploadCount_;
    // Judged without the LED frame's cells, so a lit frame around a dark board does not count as
    // lit levels; the frame has its own clock need below.
    hasLitDisplayLevels_ = anyLevelLit(levels);
    // The move empties levels, so it has to follow the merge and the lit check.
    lastDisplayLevels_ = std::move(levels);
    changes.primaryLevels = true;
  }

  // Secondary levels: the spectrum only in the graphic-equaliser mode.
  const std::optional<GraphicEQFrame> spectrum =
      configuration.boardFieldUniform[0] == kGraphicEQMode ? configuration.graphicEQFrame : std::nullopt;
  // Runs before the grid test below, so that the state already holds levels for the new grid when
  // they are uploaded.
  changes.secondaryLevels = secondaryLevelState_.update(configuration.directSecondaryLevels, configuration.directLayout,
                                                        grid, spectrum, baked ? baked->secondaryLevels : std::nullopt);
  // The state compares values alone: going from 4 × 6 to 6 × 4 cells with equal levels reports no
  // change, so the grid is tested too.
  if (!gridUnchanged || changes.secondaryLevels) {
    renderer_->advanceLevels(Layer::secondaryLevels, secondaryLevelState_.levels);
    ++cellUploadCount_;
  }

  // Both tint states are updated even when the other layers are unchanged, because their rainbow
  // flags feed the clock decision in apply().
  changes.primaryTints = primaryTintState_.update(configuration.directCellTints, configuration.directLayout, grid,
                                                  baked ? baked->primaryTints : std::nullopt);
  changes.secondaryTints =
      secondaryTintState_.update(configuration.directSecondaryCellTints, configuration.directLayout, grid,
                                 baked ? baked->secondaryTints : std::nullopt);
  if (!gridUnchanged || changes.primaryTints) {
    renderer_->advanceTints(Layer::tints, primaryTintState_.tints);
    ++cellUploadCount_;
  }
  if (!gridUnchanged || changes.secondaryTints) {
    renderer_->advanceTints(Layer::secondaryTints, secondaryTintState_.tints);
    ++cellUploadCount_;
  }
}

// Compares everything that affects the look but not the text or cell buffers with the last apply,
// then stores it all. A new input to the look has to be added to both halves, or its change can go
// unnoticed.
bool DanmakuLiveBoard::updateAppearance(const DanmakuBoardConfiguration& configuration, const Float4& boardField) {
  // The address serves as the texture's identity and is not dereferenced; new contents in the same
  // texture are not seen as a change.
  const gpu::Texture* camera = configuration.cameraTexture.get();
  const bool cameraChanged =
      configuration.cameraMosaicEnabled != lastCameraMosaicEnabled_ || camera != lastCameraTexture_;
  lastCameraMosaicEnabled_ = configuration.cameraMosaicEnabled;
  lastCameraTexture_ = camera;

  // Scaled for the comparison; the uniforms receive the plain tint and the scale separately.
  const Float3 boardTint = scaledTint(configuration.boardTint, configuration.tintScale);
  const Float4 bannerTint = scaledBannerTint(configuration.bannerTint, configuration.tintScale);
  // Must be evaluated before the assignments below. The material style in particular is read from
  // the renderer, which setMaterialStyle() then overwrites.
  const bool changed =
      cameraChanged || configuration.isRainbow != lastIsRainbow_ || boardTint != lastBoardTint_ ||
      bannerTint != lastBannerTint_ || renderer_->materialStyle() != configuration.materialStyle ||
      configuration.isCameraSafe != lastIsCameraSafe_ || configuration.tintScale != lastTintScale_ ||
      configuration.ledTextReserve != lastLEDTextReserve_ || configuration.secondaryTint != lastSecondaryTint_ ||
      configuration.textEffectUniform != lastTextEffectUniform_ || boardField != lastBoardFieldUniform_;
  lastIsRainbow_ = configuration.isRainbow;
  lastBoardTint_ = boardTint;
  lastBannerTint_ = bannerTint;
  renderer_->setMaterialStyle(configuration.materialStyle);
  lastIsCameraSafe_ = configuration.isCameraSafe;
  lastTintScale_ = configuration.tintScale;
  lastLEDTextReserve_ = configuration.ledTextReserve;
  lastSecondaryTint_ = configuration.secondaryTint;
  lastTextEffectUniform_ = configuration.textEffectUniform;
  lastBoardFieldUniform_ = boardField;
  return changed;
}

// Brings the board in line with the hosted configuration. Grid, text and cell layers come first,
// since each builds on the one before; then spike, scroll mode and appearance are compared, the
// pacing is set from the results, and unless the apply can be skipped the text moves and the
// uniforms are written. forDraw matters solely for whether a draw is requested at the end.
void DanmakuLiveBoard::apply(DanmakuBoardHostView& view, bool forDraw) {
  if (!renderer_->hostedConfiguration()) return;
  // A copy: a handler called below may hand over a new configuration.
  const DanmakuBoardConfiguration configuration = *renderer_->hostedConfiguration();

  trackStageEffect(configuration);

  // A hidden board pauses and does nothing more, not even a recording capture. Its grid, text and
  // levels stay as they were for its return.
  if (!configuration.isDisplayActive) {
    view.setPaused(true);
    lastDisplayActive_ = false;
    presentedStaticFrame_ = false;
    return;
  }
  // Coming back from inactive, the earlier static frame no longer counts as presented.
  if (!lastDisplayActive_) presentedStaticFrame_ = false;
  lastDisplayActive_ = true;
  // Filled in before the size check, so a handle is connected even while the view has no size.
  if (configuration.recordingFrameHandle) configuration.recordingFrameHandle->renderer = recordingFrames_;

  // Frame time and live shader clock.
  const bool scenePresent = configuration.objectScene || configuration.recipeScene;
  // A captured clock overrides the request for a live one.
  const bool liveClock = configuration.liveShaderClock && !configuration.usesCapturedClock;
  const double mediaNow = now();
  // A scene runs on media time even without a live clock; everything else takes the
  // configuration's timestamp.
  const double t = scenePresent || liveClock ? mediaNow : configuration.timestamp;
  // Without a scroll time of its own the scroll follows the frame time.
  const double scrollTime = configuration.scrollTimestamp.value_or(t);
  // What has to be added to media time to get board time: a timestamp of 1000 at media time 40
  // gives 960.
  clock_.liveShaderClockOffsetSeconds = liveClock ? configuration.timestamp - mediaNow : 0;
  lastLiveShaderClock_ = liveClock;
  clock_.liveTextEffect = liveClock ? configuration.liveTextEffect : DanmakuTextEffect::none;

  // A local copy whose clock slot may be replaced; the comparison and the uniforms below both use
  // it.
  Float4 boardField = configuration.boardFieldUniform;
  if (scenePresent && configuration.boardFieldNeedsClock) {
    boardField[2] = DanmakuBoardClock::wrappedShaderTime(t);
  }

  const QSizeF bounds = view.boundsSize();
  // Written as negated tests so that NaN is caught along with zero and negative sizes. Grid, text
  // and levels are left alone, so the next apply with a real size still sees what changed
  // meanwhile.
  if (!(bounds.width() > 0) || !(bounds.height() > 0)) {
    captureRecordingFrame(configuration);
    return;
  }
  clock_.captureViewportSize = bounds;
  takeOverStageEffect(configuration, scrollTime);
  renderer_->setCameraTexture(configuration.cameraTexture);

  Changes changes;
  // Ahead of the text and the levels, which both depend on whether the grid changed.
  changes.grid = renderer_->setGrid(LEDGridLayout::forField(bounds, configuration.ledPitch));
  const bool gridUnchanged = !changes.grid;

  // Compared here but stored further down, after the text step has used the result.
  changes.scrollMode =
      lastPlaybackMode_ != configuration.playbackMode || clock_.lastScrollAxis != configuration.scrollAxis;

  // Scene, stage-effect and banner layers are composed by services that do not exist yet;
  // without them no layers are pending and the message is drawn from the text textures.
  changes.text = rebuildTextIfNeeded(configuration, bounds, gridUnchanged, changes.scrollMode, scrollTime);
  // Read after the rebuild, so that the scroll origin below uses the new text's size.
  clock_.textSize = renderer_->textSize();

  std::optional<DanmakuBakedOverlays> baked;
  if (activeStageEffect_ && activeStageEffect_->bakedShow() && bakedShowLevels_) {
    double showTime = activeStageEffectTime_;
    // Under reduced motion the show stands at its poster time, or at its beginning when it has
    // none.
    if (activeStageEffectReduceMotion_) showTime = activeStageEffect_->bakedShow()->posterTime.value_or(0);
    baked = bakedShowLevels_(*activeStageEffect_, activeStageEffectDimFlashing_, renderer_->grid(), showTime);
  }
  uploadLevels(configuration, gridUnchanged, baked, changes);

  // The id is remembered so that one spike starts one ripple; applying the same spike again lets
  // the running ripple go on.
  if (configuration.spike && configuration.spike->id != lastSpikeID_) {
    lastSpikeID_ = configuration.spike->id;
    clock_.spikeOrigin = configuration.spike->location;
    clock_.spikeStartedAt = t;
    changes.spike = true;
  }

  if (changes.scrollMode) {
    lastPlaybackMode_ = configuration.playbackMode;
    clock_.lastScrollAxis = configuration.scrollAxis;
    // A rebuilt text has already reset the scroll; this covers a mode change that left the text
    // alone.
    if (!changes.text) {
      clock_.scrollDistancePoints = 0;
      clock_.lastScrollTimestamp = scrollTime;
    }
  }

  changes.appearance = updateAppearance(configuration, boardField);

  // No spike reads as a finished ripple, 1. Halfway through kSpikeRippleSeconds gives 0.5, and a
  // time before the start is held at 0.
  const double spikeProgress =
      clock_.spikeStartedAt ? std::min(1.0, std::max(0.0, t - *clock_.spikeStartedAt) / kSpikeRippleSeconds) : 1.0;

  // Pacing.
  DanmakuClockNeeds needs;
  needs.stageEffectAnimates = activeStageEffect_ && activeStageEffect_->isActive() && !activeStageEffectReduceMotion_ &&
                              !configuration.recipeScene;  // a recipe's timeline is its service's to tell
  needs.hasMessage = !configuration.message.isEmpty();
  needs.isCameraSafe = configuration.isCameraSafe;
  needs.scrolls = configuration.playbackMode == DanmakuPlaybackMode::scrolling;
  needs.textEffectNeedsClock = configuration.textEffectNeedsClock;
  needs.scenePresent = scenePresent;
  needs.spikeProgress = spikeProgress;
  // When the levels did not change, this is still the answer from their last upload.
  needs.hasLitDisplayLevels = hasLitDisplayLevels_;
  needs.secondaryTintW = configuration.secondaryTint[3];
  needs.secondaryHasLitCells = secondaryLevelState_.hasLitCells;
  needs.primaryTintsHaveRainbow = primaryTintState_.hasRainbow;
  needs.secondaryTintsHaveRainbow = secondaryTintState_.hasRainbow;
  needs.isRainbow = configuration.isRainbow;
  needs.bannerPaintPresent = configuration.bannerPaint.has_value();
  needs.bannerTintW = configuration.bannerTint[3];
  needs.materialStyle = configuration.materialStyle;
  needs.ledFrameNeedsClock = configuration.ledFrameNeedsClock;
  needs.cameraMosaicEnabled = configuration.cameraMosaicEnabled;
  needs.boardFieldNeedsClock = configuration.boardFieldNeedsClock;
  // One answer serves the pacing, the skip test and the static-frame flag, so the three cannot
  // disagree.
  const bool needsClock = boardNeedsClock(needs);

  DanmakuPacingInputs pacingInputs;
  pacingInputs.usesCapturedClock = configuration.usesCapturedClock;
  pacingInputs.needsClock = needsClock;
  pacingInputs.liveShaderClock = lastLiveShaderClock_;
  pacingInputs.objectScenePresent = configuration.objectScene != nullptr;
  pacingInputs.recipeScenePresent = configuration.recipeScene != nullptr;
  pacingInputs.ambientFrameIntervalSeconds = configuration.ambientFrameInterval;
  pacingInputs.objectFrameIntervalSeconds = configuration.objectFrameInterval;
  pacingInputs.viewRunsContinuousClock = viewRunsContinuousClock_;
  const DanmakuPacingDecision pacing = decideFramePacing(pacingInputs);
  // An absent value leaves the view's current setting in place.
  if (pacing.preferredFramesPerSecond) view.setPreferredFramesPerSecond(*pacing.preferredFramesPerSecond);
  // The pacing is set before the skip test, so a view whose clock need has changed is adjusted
  // even when nothing is redrawn.
  if (pacing.pacing) setViewPacing(view, pacing.pacing->paused, pacing.pacing->drawsOnRequest);
  // Remembered as an input for the next apply's decision.
  viewRunsContinuousClock_ = pacing.viewRunsContinuousClock;

  if (canSkipUnchangedApply(changes.any(), needsClock, presentedStaticFrame_)) {
    // Moves the timestamp past the skipped time; otherwise the next full apply would add that
    // whole stretch to the scroll at once.
    clock_.lastScrollTimestamp = scrollTime;
    captureRecordingFrame(configuration);
    return;
  }

  // Text position.
  const bool still = configuration.playbackMode == DanmakuPlaybackMode::still;
  const bool vertical = configuration.scrollAxis == DanmakuScrollAxis::vertical;
  clock_.scrollDrivesTextRect = !still;
  if (!still) {
    // Unlike the per-frame clock, an apply does not cap the elapsed time: configurations of a
    // board without a live clock arrive seconds apart and must still move the text that far.
    const double elapsed = scrollTime - clock_.lastScrollTimestamp.value_or(scrollTime);
    // Two seconds at a multiplier of 1.5 move the text by 3 × kBannerScrollPointsPerSecond. Time
    // running backwards adds nothing.
    clock_.scrollDistancePoints +=
        std::max(0.0, elapsed) * kBannerScrollPointsPerSecond * configuration.scrollSpeedMultiplier;
  }
  clock_.lastScrollTimestamp = scrollTime;
  // Still text ignores any distance left over from scrolling.
  const QPointF textOrigin =
      bannerScrollOrigin(still, vertical, bounds, clock_.textSize, still ? 0 : clock_.scrollDistancePoints);
  clock_.lastScrollSpeedMultiplier = configuration.scrollSpeedMultiplier;
  if (configuration.scrollExportClock) {
    // Written after the distance has advanced, so an export reads the position this apply draws.
    configuration.scrollExportClock->traveled = clock_.scrollDistancePoints;
    configuration.scrollExportClock->textPaintTime = t;
  }

  // Set ahead of the hue phase, which reads it below.
  clock_.hueClockDriven = hueFollowsClock(needs);

  DanmakuBoardUniformValues values;
  values.viewSize = bounds;
  values.columns = renderer_->grid().columns;
  values.rows = renderer_->grid().rows;
  values.textOrigin = textOrigin;
  values.textSize = clock_.textSize;
  // Uses the same time as the shader clock below, so hue and effects belong to one moment.
  values.huePhase = DanmakuBoardClock::huePhase(t, clock_.hueClockDriven);
  values.isRainbow = configuration.isRainbow;
  values.materialStyle = configuration.materialStyle;
  values.shaderTimeSeconds = t;
  values.spikeOrigin = clock_.spikeOrigin;
  values.spikeProgress = spikeProgress;
  // The unscaled tint, next to its scale; passing the scaled one would put the scale in twice.
  values.boardTint = configuration.boardTint;
  values.tintScale = configuration.tintScale;
  values.isCameraSafe = configuration.isCameraSafe;
  values.ledTextReserve = configuration.ledTextReserve;
  values.secondaryTint = configuration.secondaryTint;
  // Needs both the switch and a texture: with no camera picture the mosaic stays off.
  values.cameraMosaic = configuration.cameraMosaicEnabled && configuration.cameraTexture;
  values.textEffect = configuration.textEffectUniform;
  values.boardField = boardField;
  values.bannerTint = configuration.bannerTint;
  renderer_->writeUniforms(composeBoardUniforms(values));
  ++uniformWriteCount_;

  // Decides whether a later unchanged apply may be skipped. It takes in the window and the
  // drawable size as well as the clock need.
  presentedStaticFrame_ = presentsStaticFrame(needsClock, view.isInWindow(), view.drawableSize());
  if (scenePresent) pendingObjectPresentation_ = true;

  if (requestsDraw(forDraw, scenePresent, view.isPaused())) scheduleDraw(view);
  // Every way out with an active display ends in this call, so a recording gets its chance at a
  // frame on skipped applies too.
  captureRecordingFrame(configuration);
}

}  // namespace lumivane
