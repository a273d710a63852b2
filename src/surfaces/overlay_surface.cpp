/*
 * Joins one window to the comment feed and the transport. Each frame enters through `beforeDraw`
 * into `tick()`, which may advance the feed before it calls `draw()`; a layout change goes
 * straight to `draw()`, so resizing does not move the comments. Feed and transport changes arrive
 * queued, tick once and ask for a frame. `tearDown()` cuts these paths and clears `feed_`, which
 * turns later calls into no-ops.
 */
#include "surfaces/overlay_surface.h"

#include "audience/audience_comment_feed.h"
#include "audience/audience_comment_ink.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "surfaces/overlay_board_configuration.h"
#include "text/installed_fonts.h"

#include <utility>

namespace lumivane {
namespace {

// Band cells that no comment covers shade the desktop beneath the banner.
constexpr double kBandLevel = 0.7;

}  // namespace

OverlaySurface::OverlaySurface(std::unique_ptr<OverlaySurfaceWindow> window,
                               const CommentOverlayDependencies& dependencies, std::function<double()> mediaClock)
    : window_(std::move(window)),
      feed_(dependencies.feed),
      model_(*dependencies.model),
      fontManager_(*dependencies.fontManager),
      transport_(*dependencies.transport),
      mediaClock_(std::move(mediaClock)) {
  const QPointer<OverlaySurface> self(this);
  window_->onLayout = [self] {
    if (self) self->draw(false);
  };
  window_->beforeDraw = [self] {
    if (self) self->tick();
  };
  // Queued: the work runs after the announced change has taken effect.
  feedSink_ = connect(feed_.data(), &ObservableObject::didChange, this, &OverlaySurface::redrawAfterChange,
                      Qt::QueuedConnection);
  transportSink_ = connect(&transport_, &ObservableObject::didChange, this, &OverlaySurface::redrawAfterChange,
                           Qt::QueuedConnection);
  redrawAfterChange();
}

OverlaySurface::~OverlaySurface() {
  tearDown();
  // Released while the other members still exist, and after its callbacks were cleared, so closing
  // it cannot call back into this surface.
  window_.reset();
}

bool OverlaySurface::isAnimating() const {
  if (!feed_ || !feed_->commentsEnabled()) return false;
  // Waiting comments count too, since the feed is advanced only while this returns true.
  if (feed_->active().empty() && feed_->pending().empty()) return false;
  return !transport_.isPaused();
}

void OverlaySurface::tick() {
  if (!feed_) return;
  const bool animating = isAnimating();
  if (animating) {
    const double now = mediaClock_();
    // A frame that comes sooner neither moves the comments nor rebuilds the board: the view
    // shows the configuration it already has.
    if (now - lastAdvanceAt_ < overlayAdvanceInterval(window_->screenFramesPerSecond())) return;
    lastAdvanceAt_ = now;
    const QSizeF size = window_->boardSize();
    if (size.width() > 1) feed_->advance(surfaceID_, size);
  }
  draw(true);
}

void OverlaySurface::draw(bool forDraw) {
  if (!feed_) return;
  const QSizeF size = window_->boardSize();
  // Written as negations so that a NaN size is rejected as well.
  if (!(size.width() > 1) || !(size.height() > 1)) return;
  OverlayBoardInputs inputs;
  inputs.grid = GridLayout::forField(size, model_.ledPitch());
  // With comments off `ink` stays empty, and the board built from it lights nothing, which clears
  // comments drawn earlier.
  if (feed_->commentsEnabled()) {
    const AudienceInkSurface surface{inputs.grid.rows, inputs.grid.columns, inputs.grid.cellSize, size};
    const AudienceInkStyle style =
        feed_->mode() == AudienceCommentMode::banner ? AudienceInkStyle::banded : AudienceInkStyle::plain;
    inputs.ink = renderAudienceCommentInk(*feed_, surface, style, false, kBandLevel);
  }
  const bool animating = isAnimating();
  inputs.scrollAxis = model_.scrollAxis();
  inputs.ledPitch = model_.ledPitch();
  inputs.fontSelection = fontManager_.selection(model_.fontId());
  inputs.isAnimating = animating;
  inputs.timestamp = currentBoardTimestampSeconds();
  window_->setConfiguration(overlayBoardConfiguration(std::move(inputs)), forDraw);
  // Only the start is asked for here; a configuration with `isAnimating` false is what stops the
  // drawing again.
  if (animating) window_->runContinuously();
}

void OverlaySurface::tearDown() {
  if (window_) {
    window_->beforeDraw = nullptr;
    window_->onLayout = nullptr;
  }
  disconnect(feedSink_);
  disconnect(transportSink_);
  // Runs once even though `sync()` and the destructor both tear down, because the feed is cleared
  // right after.
  if (feed_) feed_->removeSurface(surfaceID_);
  feed_ = nullptr;
}

void OverlaySurface::redrawAfterChange() {
  // A change queued before `tearDown()` can still be delivered after it and ends here.
  if (!feed_) return;
  tick();
  // `tick()` hands over its configuration as if inside a frame, which requests no draw, so the
  // frame is requested here.
  window_->draw();
}

}  // namespace lumivane
