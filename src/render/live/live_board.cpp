#include "render/live/live_board.h"

#include "platform/gpu/submission_gate.h"
#include "platform/main_thread.h"
#include "platform/media_clock.h"
#include "render/still/video_recording_frame_handle.h"

namespace lumivane {
namespace {

// The lanes of the uniform block that a running board moves, read back from it.
ClockLanes clockLanesOf(const BoardUniforms& uniforms) {
  return {uniforms.textRect, uniforms.appearance, uniforms.spike, uniforms.textEffect};
}

// Two frames of a board on which only scrolling text moves show the same picture when every
// moving lane but the shader time is equal: nothing shown follows the shader time then.
bool showSamePicture(ClockLanes a, ClockLanes b) {
  a.appearance[3] = 0;
  b.appearance[3] = 0;
  return a == b;
}

}  // namespace

LiveBoard::LiveBoard(std::shared_ptr<gpu::Device> device)
    : ownedRenderer_(std::make_unique<BoardRenderer>(std::move(device))) {
  renderer_ = ownedRenderer_.get();
  setUp();
}

LiveBoard::LiveBoard(BoardRenderer& renderer) : renderer_(&renderer) { setUp(); }

void LiveBoard::setUp() {
  mediaClock_ = mediaTimeSeconds;
  bakedPlayback_ = std::make_unique<StageBakedPlayback>();
  bakedShowLevels_ = [playback = bakedPlayback_.get()](const StageEffect& effect, bool dimFlashing,
                                                       const GridLayout& grid,
                                                       double timeSeconds) -> std::optional<BakedOverlays> {
    const BakedShow* show = effect.bakedShow();
    if (!show) return std::nullopt;
    std::optional<StageBakedPlayback::Levels> levels = playback->levels(*show, dimFlashing, grid, timeSeconds);
    if (!levels) return std::nullopt;
    return BakedOverlays{std::move(levels->primaryLevels), std::move(levels->secondaryLevels),
                         std::move(levels->primaryTints), std::move(levels->secondaryTints)};
  };
  RecordingFrameRenderer::BoardAccess access;
  access.encodeBoardPass = [this](const gpu::RenderPassDescriptor& pass, gpu::RecordedCommandBuffer& commands) {
    return renderer_->encodeBoardPass(pass, commands);
  };
  access.isDisplayActive = [this] {
    const auto& configuration = renderer_->hostedConfiguration();
    return !configuration || configuration->isDisplayActive;
  };
  access.captureViewportSize = [this] { return clock_.captureViewportSize; };
  recordingFrames_ =
      std::make_shared<RecordingFrameRenderer>(renderer_->device(), renderer_->submissionOwnerID(), std::move(access));
}

// The frame tap's access reaches into this board: it goes first, so a handle that still holds
// it can no longer call back.
LiveBoard::~LiveBoard() { recordingFrames_.reset(); }

void LiveBoard::setHostedConfiguration(BoardConfiguration configuration) {
  renderer_->setHostedConfiguration(std::move(configuration));
}

BoardFrameOutcome LiveBoard::drawFrame(BoardHostView& view) {
  const auto& configuration = renderer_->hostedConfiguration();
  if (configuration && (configuration->objectScene || configuration->recipeScene)) {
    // A scene's snapshot changes with time: every frame applies again.
    apply(view, true);
    if (!pendingObjectPresentation_) return BoardFrameOutcome::none;
  } else if (configuration && layers_.pending && lastLiveShaderClock_) {
    // Composed layers (a painted message) move only when applied: the banner's scroll and an
    // animated paint are placed by apply, not by the per-frame clock.
    apply(view, true);
  } else if (configuration && lastLiveShaderClock_) {
    // Only a live clock moves between applies; a captured one is drawn exactly as applied.
    advanceLiveClock(now());
  }

  if (configuration && !configuration->isDisplayActive) return BoardFrameOutcome::none;
  const auto& uniforms = renderer_->lastUniforms();
  // Text moves a whole cell at a time: between two cells, a scrolling board draws the same
  // picture frame after frame.
  if (onlyScrollingTextMoves_ && committedLanes_ && uniforms &&
      showSamePicture(*committedLanes_, clockLanesOf(*uniforms))) {
    return BoardFrameOutcome::unchanged;
  }
  if (!commitBoardPass(view)) return BoardFrameOutcome::none;
  pendingObjectPresentation_ = false;
  ++committedFrameCount_;
  if (uniforms) committedLanes_ = clockLanesOf(*uniforms);
  return BoardFrameOutcome::committed;
}

bool LiveBoard::redrawFrame(BoardHostView& view) { return committedFrameCount_ > 0 && commitBoardPass(view); }

bool LiveBoard::commitBoardPass(BoardHostView& view) {
  gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
  if (!gate.isApplicationActive()) return false;
  const auto pass = view.currentRenderPassDescriptor();
  const auto& device = renderer_->device();
  if (!pass || !device) return false;
  auto commandBuffer = device->makeCommandBuffer();
  if (!commandBuffer) return false;

  if (!renderer_->encodeBoardPass(*pass, *commandBuffer)) {
    view.setPaused(true);
    return false;
  }
  return gate.commitIfActive(renderer_->submissionOwnerID(), commandBuffer);
}

void LiveBoard::advanceLiveClock(double nowSeconds) {
  const auto& last = renderer_->lastUniforms();
  if (!last) return;
  BoardUniforms uniforms = *last;
  ClockLanes lanes = clockLanesOf(uniforms);
  clock_.advance(nowSeconds, lanes);
  uniforms.textRect = lanes.textRect;
  uniforms.appearance = lanes.appearance;
  uniforms.spike = lanes.spike;
  uniforms.textEffect = lanes.textEffect;
  renderer_->writeUniforms(uniforms);
}

void LiveBoard::handleDrawableResize(BoardHostView& view, QSize drawablePixels) {
  if (drawablePixels.width() <= 0 || drawablePixels.height() <= 0) return;
  lastText_.viewport = QSizeF(0, 0);
  presentedStaticFrame_ = false;
  committedLanes_.reset();
  if (renderer_->hostedConfiguration()) {
    apply(view, false);
  } else {
    scheduleDraw(view);
  }
}

void LiveBoard::scheduleDraw(BoardHostView& view) {
  const auto displayActive = [this] {
    const auto& configuration = renderer_->hostedConfiguration();
    return !configuration || configuration->isDisplayActive;
  };
  if (!displayActive()) return;
  if (!gpu::SubmissionGate::shared().isApplicationActive()) return;
  if (drawScheduled_) return;
  drawScheduled_ = true;
  dispatchToMain(&queueContext_, [this, &view, displayActive] {
    drawScheduled_ = false;
    if (displayActive() && gpu::SubmissionGate::shared().isApplicationActive()) view.draw();
  });
}

void LiveBoard::setViewPacing(BoardHostView& view, bool paused, bool drawsOnRequest) {
  if (view.isSuspendedForVisibility()) {
    paused = true;
    drawsOnRequest = false;
  }
  view.setPaused(paused);
  view.setDrawsOnRequest(drawsOnRequest);
}

void LiveBoard::captureRecordingFrame(const BoardConfiguration& configuration) {
  if (configuration.recordingFrameHandle) configuration.recordingFrameHandle->captureFrameIfDue();
}

}  // namespace lumivane
