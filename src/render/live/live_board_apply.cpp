// Applying a configuration: the incremental part of the live board.
#include "render/live/live_board.h"

#include "effects/recipes/recipe_live_scene.h"
#include "model/board/banner_scroll.h"
#include "objects/object_live_scene.h"
#include "render/still/scroll_export_clock.h"
#include "render/still/video_recording_frame_handle.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// The scale is narrowed to float first, so updateAppearance compares and stores plain float
// products. A tint of {1, 0.5, 0} at scale 0.5 gives {0.5, 0.25, 0}.
Float3 scaledTint(const Float3& tint, double scale) {
  const auto s = static_cast<float>(scale);
  return {tint[0] * s, tint[1] * s, tint[2] * s};
}

// The fourth component passes through unscaled: {1, 1, 1, 0.8} at scale 0.5 becomes {0.5, 0.5,
// 0.5, 0.8}. clockNeeds reads that component straight from the configuration, which agrees because
// scaling leaves it alone.
Float4 scaledBannerTint(const Float4& tint, double scale) {
  const auto s = static_cast<float>(scale);
  return {tint[0] * s, tint[1] * s, tint[2] * s, tint[3]};
}

}  // namespace

// Compares the configured effect with the one the previous apply saw. It runs before apply's
// display and size checks, so a change is noticed, and an unneeded lane dropped, even when that
// apply goes on to draw nothing.
void LiveBoard::trackStageEffect(const BoardConfiguration& configuration) {
  if (configuration.stageEffect == lastStageEffect_ &&
      configuration.stageEffectReduceMotion == lastStageEffectReduceMotion_ &&
      configuration.stageEffectDimFlashing == lastStageEffectDimFlashing_) {
    return;
  }
  // Clearing this keeps a change of effect from being passed over as an apply that repeats a
  // static frame already shown.
  presentedStaticFrame_ = false;
  lastStageEffect_ = configuration.stageEffect;
  lastStageEffectReduceMotion_ = configuration.stageEffectReduceMotion;
  lastStageEffectDimFlashing_ = configuration.stageEffectDimFlashing;
  // A later effect starts a fresh lane; a baked show has no lane at all.
  if (!configuration.stageEffect || !configuration.stageEffect->usesLiveLane()) renderer_->dropStageEffectLane();
}

// Copies the effect and its surroundings into the active set that clockNeeds reads. Unlike
// trackStageEffect it runs after the display is known to be active and the view has a size, so the
// active set can lag behind the last-seen set.
void LiveBoard::takeOverStageEffect(const BoardConfiguration& configuration, double scrollTime) {
  if (configuration.stageEffect != activeStageEffect_ ||
      configuration.stageEffectReduceMotion != activeStageEffectReduceMotion_) {
    presentedStaticFrame_ = false;
  }
  activeStageEffect_ = configuration.stageEffect;
  activeStageEffectReduceMotion_ = configuration.stageEffectReduceMotion;
  activeStageEffectDimFlashing_ = configuration.stageEffectDimFlashing;
  activeStageEffectTime_ = scrollTime;
  activeStageEffectColor_ = configuration.stageEffectColor;
  activeStageEffectMessage_ = configuration.message;
  activeStageEffectFont_ = configuration.fontSelection;
  activeStageEffectPitch_ = static_cast<float>(configuration.ledPitch);
}

// Prepares the text textures for a given size ahead of an apply. It derives the grid from the
// bounds and LED pitch exactly as updateBoardContent does; if the two ever differed, the textures
// would be prepared for another grid. A mask override replaces the text, so there is nothing to
// prepare then. The negated comparisons also turn away NaN sizes.
void LiveBoard::prepareText(const BoardConfiguration& configuration, QSizeF bounds) {
  if (configuration.textMaskOverride || !(bounds.width() > 0) || !(bounds.height() > 0)) return;
  renderer_->prepareTextTextures(configuration.message, configuration.playbackMode, configuration.scrollAxis,
                                 configuration.allowsPortraitTate, configuration.fontSelection, bounds,
                                 configuration.textScale, GridLayout::forField(bounds, configuration.ledPitch));
}

// Returns true when the text inputs changed or plain text has to come back, even if pending layers
// meant that no texture was built. In both cases the scroll restarts, so the caller must read the
// result as "the text started over", not as "textures were rebuilt".
bool LiveBoard::rebuildTextIfNeeded(const BoardConfiguration& configuration, QSizeF viewport, bool gridUnchanged,
                                    bool scrollModeChanged, double scrollTime, const LayerOutcome& layers) {
  // Stays empty without an override. Two empty values compare equal, while adding or removing an
  // override counts as a change just like swapping one mask for another.
  std::optional<BoardRenderer::TextMaskIdentity> overrideIdentity;
  if (configuration.textMaskOverride) {
    overrideIdentity = BoardRenderer::textMaskIdentity(*configuration.textMaskOverride);
  }
  const bool overrideUnchanged = overrideIdentity == lastTextMaskOverrideIdentity_;
  lastTextMaskOverrideIdentity_ = overrideIdentity;

  // Playback mode and scroll axis are absent from the stored inputs because scrollModeChanged
  // already covers them. A new input to rebuildTextTextures has to be added both here and to
  // TextInputs, or a change to it would leave old text on the board.
  const bool inputsUnchanged =
      gridUnchanged && lastText_.viewport == viewport && lastText_.message == configuration.message &&
      lastText_.textScale == configuration.textScale && lastText_.fontSelection == configuration.fontSelection &&
      !scrollModeChanged && lastText_.allowsPortraitTate == configuration.allowsPortraitTate && overrideUnchanged;
  // Plain text comes back when layers go away, even for the same inputs.
  if (inputsUnchanged && (layers.pending || !layers.identityChanged)) return false;

  // With layers pending, the texture work is skipped but the inputs below are still recorded. When
  // the layers later go away, identityChanged carries the call past the early return, and the text
  // is built then.
  if (!layers.pending) {
    if (configuration.textMaskOverride) {
      renderer_->applyTextMaskOverride(*configuration.textMaskOverride);
    } else {
      renderer_->rebuildTextTextures(configuration.message, configuration.playbackMode, configuration.scrollAxis,
                                     configuration.allowsPortraitTate, configuration.fontSelection, viewport.width(),
                                     viewport.height(), configuration.textScale);
    }
    ++textRebuildCount_;
  }
  lastText_ = TextInputs{viewport, configuration.message, configuration.textScale, configuration.fontSelection,
                         configuration.allowsPortraitTate};
  // Distance and timestamp are reset together. advanceTextPosition runs later in the same apply
  // and then finds an elapsed time of 0, so new text starts at its entry position instead of
  // jumping ahead.
  clock_.scrollDistancePoints = 0;
  clock_.lastScrollTimestamp = scrollTime;
  return true;
}

// Reports whether anything affecting the look differs from the previous apply, then records the
// new values. Mirroring and material style are compared with the renderer's own state, so the
// setters must stay below the comparison; moved above it, they would hide the change.
bool LiveBoard::updateAppearance(const BoardConfiguration& configuration, const Float4& boardField) {
  // The texture is compared by address: another texture object counts as a change, new contents in
  // the same object do not.
  const gpu::Texture* camera = configuration.cameraTexture.get();
  const bool cameraChanged =
      configuration.cameraMosaicEnabled != lastCameraMosaicEnabled_ || camera != lastCameraTexture_;
  lastCameraMosaicEnabled_ = configuration.cameraMosaicEnabled;
  lastCameraTexture_ = camera;

  const Float3 boardTint = scaledTint(configuration.boardTint, configuration.tintScale);
  const Float4 bannerTint = scaledBannerTint(configuration.bannerTint, configuration.tintScale);
  // The tint scale is compared separately because scaled tints can hide it: a black tint is {0, 0,
  // 0} at any finite scale. The board field may hold the frame time in its third component, in
  // which case applies at different times count as changed.
  const bool changed = cameraChanged || configuration.isRainbow != lastIsRainbow_ || boardTint != lastBoardTint_ ||
                       bannerTint != lastBannerTint_ || renderer_->materialStyle() != configuration.materialStyle ||
                       configuration.isCameraSafe != lastIsCameraSafe_ || configuration.tintScale != lastTintScale_ ||
                       configuration.ledTextReserve != lastLEDTextReserve_ ||
                       configuration.secondaryTint != lastSecondaryTint_ ||
                       configuration.textEffectUniform != lastTextEffectUniform_ ||
                       boardField != lastBoardFieldUniform_ || configuration.isMirrored != renderer_->isMirrored();
  renderer_->setMirrored(configuration.isMirrored);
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

// Returns false for an inactive display, which ends the apply before any clock or content is
// touched. Content changes made meanwhile are therefore still found by the first apply after the
// display wakes.
bool LiveBoard::updateDisplayActivity(BoardHostView& view, const BoardConfiguration& configuration) {
  if (!configuration.isDisplayActive) {
    view.setPaused(true);
    lastDisplayActive_ = false;
    // Forgetting the static frame makes the first apply after waking draw again, even if the
    // configuration is the same.
    presentedStaticFrame_ = false;
    return false;
  }
  if (!lastDisplayActive_) presentedStaticFrame_ = false;
  lastDisplayActive_ = true;
  if (configuration.recordingFrameHandle) configuration.recordingFrameHandle->renderer = recordingFrames_;
  return true;
}

// Picks the times for one apply. Frame time comes from the media clock when a scene is present or
// the shader clock is live, otherwise from the configuration's timestamp. Scroll time is the
// configured one if given, else the frame time. A captured clock overrules the live shader clock,
// but a scene still uses media time.
LiveBoard::ApplyTimes LiveBoard::startFrameClock(const BoardConfiguration& configuration) {
  ApplyTimes times;
  times.scenePresent = configuration.objectScene || configuration.recipeScene;
  const bool liveClock = configuration.liveShaderClock && !configuration.usesCapturedClock;
  const double mediaNow = now();
  times.frame = times.scenePresent || liveClock ? mediaNow : configuration.timestamp;
  times.scroll = configuration.scrollTimestamp.value_or(times.frame);
  // The offset is what must be added to media time to reach the configuration's time. With a
  // timestamp of 12 and media time 100 it is -88, so media time 103 corresponds to 15.
  clock_.liveShaderClockOffsetSeconds = liveClock ? configuration.timestamp - mediaNow : 0;
  lastLiveShaderClock_ = liveClock;
  clock_.liveTextEffect = liveClock ? configuration.liveTextEffect : TextEffect::none;
  return times;
}

// A scene moves the frame onto the media clock, so a field that depends on time gets its third
// component replaced with that time. Without a scene the configured vector is used as it stands.
Float4 LiveBoard::boardFieldVector(const BoardConfiguration& configuration, const ApplyTimes& times) {
  Float4 boardField = configuration.boardFieldUniform;
  if (times.scenePresent && configuration.boardFieldNeedsClock) {
    boardField[2] = BoardClock::wrappedShaderTime(times.frame);
  }
  return boardField;
}

// A spike is recognised by its id, so applies that repeat the same one do not restart the ripple.
// A configuration without a spike clears nothing: a running ripple plays on, and the same id
// coming back does not replay it.
bool LiveBoard::startSpikeIfNew(const BoardConfiguration& configuration, double frameTime) {
  if (!configuration.spike || configuration.spike->id == lastSpikeID_) return false;
  lastSpikeID_ = configuration.spike->id;
  clock_.spikeOrigin = configuration.spike->location;
  clock_.spikeStartedAt = frameTime;
  return true;
}

// Mode and axis are recorded here, after updateBoardContent has compared them with the old values.
// Recording them earlier would hide the change from the text step.
void LiveBoard::restartScrollForNewMode(const BoardConfiguration& configuration, bool textRebuilt, double scrollTime) {
  lastPlaybackMode_ = configuration.playbackMode;
  clock_.lastScrollAxis = configuration.scrollAxis;
  // A rebuilt text has restarted the scroll already.
  if (textRebuilt) return;
  clock_.scrollDistancePoints = 0;
  clock_.lastScrollTimestamp = scrollTime;
}

// Brings grid, layers, text, cells, spike and appearance up to date in that order and collects
// what changed. Returns nothing when the layers could not be prepared; the text, mode and
// appearance records are then untouched, so a later apply still sees those changes.
std::optional<LiveBoard::Changes> LiveBoard::updateBoardContent(const BoardConfiguration& configuration, QSizeF bounds,
                                                                const ApplyTimes& times, const Float4& boardField) {
  Changes changes;
  changes.grid = renderer_->setGrid(GridLayout::forField(bounds, configuration.ledPitch));
  const bool gridUnchanged = !changes.grid;

  changes.scrollMode =
      lastPlaybackMode_ != configuration.playbackMode || clock_.lastScrollAxis != configuration.scrollAxis;

  // Layers come before text because rebuildTextIfNeeded needs to know whether they are pending and
  // whether their identity changed. layers_ is assigned after the check, so a failure keeps the
  // previous outcome.
  std::optional<LayerOutcome> layers = updateObjectLayers(configuration, bounds, times);
  if (!layers) return std::nullopt;
  layers_ = *layers;
  changes.visualIdentity = layers_.identityChanged;
  changes.text = rebuildTextIfNeeded(configuration, bounds, gridUnchanged, changes.scrollMode, times.scroll, layers_);
  // Composed layers cover the whole view.
  clock_.textSize = layers_.pending ? bounds : renderer_->textSize();

  uploadCellLayers(configuration, gridUnchanged, changes);
  changes.spike = startSpikeIfNew(configuration, times.frame);
  if (changes.scrollMode) restartScrollForNewMode(configuration, changes.text, times.scroll);
  changes.appearance = updateAppearance(configuration, boardField);
  return changes;
}

// Runs from 0 to 1 over kSpikeRippleSeconds, and 1 also stands for "no ripple". Half that duration
// gives 0.5, three times it is capped at 1, and a frame time before the start gives 0.
double LiveBoard::spikeProgressAt(double frameTime) const {
  if (!clock_.spikeStartedAt) return 1.0;
  return std::min(1.0, std::max(0.0, frameTime - *clock_.spikeStartedAt) / kSpikeRippleSeconds);
}

// Gathers the facts that decide whether the board must keep moving. Many come from members set by
// takeOverStageEffect and updateBoardContent, so it has to run after both. The same result answers
// three questions in apply: whether a clock is needed, whether only the text scrolls, and whether
// the hue follows the clock.
ClockNeeds LiveBoard::clockNeeds(const BoardConfiguration& configuration, const ApplyTimes& times,
                                 double spikeProgress) const {
  ClockNeeds needs;
  // A recipe's effect plays only while the recipe's timeline does.
  needs.stageEffectAnimates =
      activeStageEffect_ && activeStageEffect_->isActive() && !activeStageEffectReduceMotion_ &&
      (!configuration.recipeScene || configuration.recipeScene->isTimelineAnimating(times.frame));
  needs.hasMessage = !configuration.message.isEmpty();
  needs.isCameraSafe = configuration.isCameraSafe;
  needs.scrolls = configuration.playbackMode == PlaybackMode::scrolling;
  needs.textEffectNeedsClock = configuration.textEffectNeedsClock;
  needs.scenePresent = times.scenePresent;
  needs.spikeProgress = spikeProgress;
  needs.hasLitDisplayLevels = hasLitDisplayLevels_;
  needs.secondaryTintW = configuration.secondaryTint[3];
  needs.secondaryHasLitCells = secondaryLevelState_.hasLitCells;
  needs.primaryTintsHaveRainbow = primaryTintState_.hasRainbow;
  needs.secondaryTintsHaveRainbow = secondaryTintState_.hasRainbow;
  needs.isRainbow = configuration.isRainbow;
  needs.bannerPaintPresent = configuration.bannerPaint.has_value();
  needs.bannerTintW = configuration.bannerTint[3];
  needs.layersPending = layers_.pending;
  needs.anyLayerVisible = layers_.anyLayerVisible;
  needs.layersShowRainbow = layers_.showsRainbow;
  needs.materialStyle = configuration.materialStyle;
  needs.ledFrameNeedsClock = configuration.ledFrameNeedsClock;
  needs.cameraMosaicEnabled = configuration.cameraMosaicEnabled;
  needs.boardFieldNeedsClock = configuration.boardFieldNeedsClock;
  return needs;
}

// Turns the clock needs and the scenes' own wishes into a frame rate and a pause state for the
// view. An empty field in the decision means that setting of the view is left as it is.
void LiveBoard::updateViewPacing(BoardHostView& view, const BoardConfiguration& configuration, bool needsClock,
                                 double frameTime) {
  PacingInputs inputs;
  inputs.usesCapturedClock = configuration.usesCapturedClock;
  inputs.needsClock = needsClock;
  inputs.liveShaderClock = lastLiveShaderClock_;
  inputs.objectScenePresent = configuration.objectScene != nullptr;
  inputs.recipeScenePresent = configuration.recipeScene != nullptr;
  if (configuration.objectScene) {
    inputs.objectSceneNeedsContinuousRedraw = configuration.objectScene->needsContinuousRedraw();
    inputs.objectScenePreferredFrameIntervalSeconds = configuration.objectScene->preferredFrameInterval();
  }
  if (configuration.recipeScene) {
    inputs.recipeSceneNeedsContinuousRedraw = configuration.recipeScene->needsContinuousRedraw(frameTime);
    inputs.recipeScenePreferredFrameIntervalSeconds = configuration.recipeScene->preferredFrameInterval(frameTime);
  }
  inputs.ambientFrameIntervalSeconds = configuration.ambientFrameInterval;
  inputs.objectFrameIntervalSeconds = configuration.objectFrameInterval;
  inputs.previousApplyHadLayers = layers_.previousHadLayers;
  // The previous decision is fed back in, and the new one is stored below even when the view's
  // settings stay untouched. Skipping that store would make the next decision start from an
  // outdated state.
  inputs.viewRunsContinuousClock = viewRunsContinuousClock_;
  const PacingDecision pacing = decideFramePacing(inputs);
  if (pacing.preferredFramesPerSecond) view.setPreferredFramesPerSecond(*pacing.preferredFramesPerSecond);
  if (pacing.pacing) setViewPacing(view, pacing.pacing->paused, pacing.pacing->drawsOnRequest);
  viewRunsContinuousClock_ = pacing.viewRunsContinuousClock;
}

// Moves the scroll on to this apply's time and returns where the text goes. With layers pending it
// returns the view's corner and adds no distance, but the export clock is still filled in.
QPointF LiveBoard::advanceTextPosition(const BoardConfiguration& configuration, QSizeF bounds,
                                       const ApplyTimes& times) {
  const bool still = configuration.playbackMode == PlaybackMode::still;
  const bool vertical = configuration.scrollAxis == ScrollAxis::vertical;
  if (layers_.pending) {
    // The layers carry the scroll themselves (the banner step moved it); the composed canvas
    // lies on the view.
    clock_.scrollDrivesTextRect = false;
    clock_.lastScrollSpeedMultiplier = configuration.scrollSpeedMultiplier;
    if (configuration.scrollExportClock) {
      configuration.scrollExportClock->traveled = clock_.scrollDistancePoints;
      configuration.scrollExportClock->textPaintTime = times.frame;
    }
    return QPointF(0, 0);
  }
  clock_.scrollDrivesTextRect = !still;
  if (!still) {
    // Unlike the per-frame clock, an apply does not cap the elapsed time: configurations of a
    // board without a live clock arrive seconds apart and must still move the text that far.
    const double elapsed = times.scroll - clock_.lastScrollTimestamp.value_or(times.scroll);
    clock_.scrollDistancePoints +=
        std::max(0.0, elapsed) * kBannerScrollPointsPerSecond * configuration.scrollSpeedMultiplier;
  }
  clock_.lastScrollTimestamp = times.scroll;
  clock_.lastScrollSpeedMultiplier = configuration.scrollSpeedMultiplier;
  if (configuration.scrollExportClock) {
    configuration.scrollExportClock->traveled = clock_.scrollDistancePoints;
    configuration.scrollExportClock->textPaintTime = times.frame;
  }
  clock_.cellSize = renderer_->grid().cellSize;
  const QPointF origin =
      bannerScrollOrigin(still, vertical, bounds, clock_.textSize, still ? 0 : clock_.scrollDistancePoints);
  // Rounding applies to the returned origin alone. The exact distance stays in clock_, so steps
  // smaller than a cell add up over several applies instead of being lost.
  return placedOnWholeCells(origin, clock_.cellSize);
}

// Collects the frame's values and hands them to the renderer in one write. The hue phase depends
// on clock_.hueClockDriven, which apply must set beforehand.
void LiveBoard::writeFrameUniforms(const BoardConfiguration& configuration, QSizeF bounds, QPointF textOrigin,
                                   const ApplyTimes& times, const Float4& boardField, double spikeProgress) {
  BoardUniformValues values;
  values.viewSize = bounds;
  values.columns = renderer_->grid().columns;
  values.rows = renderer_->grid().rows;
  values.textOrigin = textOrigin;
  values.textSize = clock_.textSize;
  values.huePhase = BoardClock::huePhase(times.frame, clock_.hueClockDriven);
  values.isRainbow = configuration.isRainbow;
  values.materialStyle = configuration.materialStyle;
  values.shaderTimeSeconds = times.frame;
  values.spikeOrigin = clock_.spikeOrigin;
  values.spikeProgress = spikeProgress;
  // Tints go in unscaled with the scale beside them. Passing the scaled tints kept by
  // updateAppearance would bring the scale in twice.
  values.boardTint = configuration.boardTint;
  values.tintScale = configuration.tintScale;
  values.isCameraSafe = configuration.isCameraSafe;
  values.ledTextReserve = configuration.ledTextReserve;
  values.secondaryTint = configuration.secondaryTint;
  // The mosaic needs both the switch and a texture, so it stays off while no camera texture has
  // been supplied.
  values.cameraMosaic = configuration.cameraMosaicEnabled && configuration.cameraTexture;
  values.textEffect = configuration.textEffectUniform;
  values.boardField = boardField;
  values.bannerTint = configuration.bannerTint;
  renderer_->writeUniforms(composeBoardUniforms(values));
  ++uniformWriteCount_;
}

// Takes the hosted configuration through the whole update: activity, clocks, content, pacing, then
// uniforms and a draw request. Each early return leaves later records alone, so changes not yet
// handled are still found next time. forDraw is passed on to the decision about requesting a draw.
void LiveBoard::apply(BoardHostView& view, bool forDraw) {
  if (!renderer_->hostedConfiguration()) return;
  // A copy: a handler called below may hand over a new configuration.
  const BoardConfiguration configuration = *renderer_->hostedConfiguration();
  // Whatever this apply changes, the next frame draws.
  committedLanes_.reset();

  trackStageEffect(configuration);
  if (!updateDisplayActivity(view, configuration)) return;
  const ApplyTimes times = startFrameClock(configuration);
  const Float4 boardField = boardFieldVector(configuration, times);

  const QSizeF bounds = view.boundsSize();
  // A view without a size cannot lay out a grid or text. Returning before takeOverStageEffect and
  // updateBoardContent leaves their comparisons for the first apply with a real size.
  if (!(bounds.width() > 0) || !(bounds.height() > 0)) {
    captureRecordingFrame(configuration);
    return;
  }
  clock_.captureViewportSize = bounds;
  takeOverStageEffect(configuration, times.scroll);
  renderer_->setCameraTexture(configuration.cameraTexture);

  const std::optional<Changes> content = updateBoardContent(configuration, bounds, times, boardField);
  if (!content) {
    // Nothing is drawn until a later configuration prepares; the last layers stay pending.
    view.setPaused(true);
    return;
  }
  const Changes& changes = *content;

  // Read after updateBoardContent, so a spike that arrived with this configuration starts at
  // progress 0 in this very frame.
  const double spikeProgress = spikeProgressAt(times.frame);
  const ClockNeeds needs = clockNeeds(configuration, times, spikeProgress);
  const bool needsClock = boardNeedsClock(needs);
  onlyScrollingTextMoves_ = onlyScrollingTextMoves(needs);
  updateViewPacing(view, configuration, needsClock, times.frame);
  // Pacing is already updated by now, so skipping saves the uniforms and the draw without leaving
  // the view at an old rate. Moving the timestamp drops the skipped time: with applies at 10, 15
  // (skipped) and 16, the last one counts 1 second, not 6.
  if (canSkipUnchangedApply(changes.any(), needsClock, presentedStaticFrame_)) {
    clock_.lastScrollTimestamp = times.scroll;
    captureRecordingFrame(configuration);
    return;
  }

  const QPointF textOrigin = advanceTextPosition(configuration, bounds, times);
  clock_.hueClockDriven = hueFollowsClock(needs);
  writeFrameUniforms(configuration, bounds, textOrigin, times, boardField, spikeProgress);

  // Remembered for the next apply, which may skip its work if nothing changed and no clock is
  // needed.
  presentedStaticFrame_ = presentsStaticFrame(needsClock, view.isInWindow(), view.drawableSize());
  if (times.scenePresent) pendingObjectPresentation_ = true;
  // The pause state is read after updateViewPacing, which may have just changed it.
  if (requestsDraw(forDraw, times.scenePresent, view.isPaused())) scheduleDraw(view);
  captureRecordingFrame(configuration);
}

// Produces a frame for a fixed time by applying the configuration twice. The first pass puts the
// scroll timestamp at 0; the second counts the full scroll time from there. A scroll time of 4
// thus moves scrolling text by 4 seconds' worth. Afterwards the renderer hosts the second copy,
// and the fixed clock and still-frame mode remain set.
void LiveBoard::applyStillFrame(BoardHostView& view) {
  if (!renderer_->hostedConfiguration()) return;
  const BoardConfiguration configuration = *renderer_->hostedConfiguration();
  drawsStillFrames_ = true;
  // Every clock reads the configuration's own time.
  const double time = configuration.timestamp;
  // The time is captured by value because the clock function outlives this call.
  mediaClock_ = [time] { return time; };
  // The text enters at scroll time 0, then runs for the configuration's scroll time.
  BoardConfiguration entering = configuration;
  entering.scrollTimestamp = 0;
  renderer_->setHostedConfiguration(entering);
  apply(view, true);
  BoardConfiguration scrolled = configuration;
  // A missing or negative scroll time becomes 0, which leaves the text where the first pass put
  // it.
  scrolled.scrollTimestamp = std::max(0.0, configuration.scrollTimestamp.value_or(0));
  renderer_->setHostedConfiguration(std::move(scrolled));
  apply(view, true);
}

}  // namespace lumivane
