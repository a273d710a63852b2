/*
 * Animates the tube by sleeping until the timeline's next moment instead of redrawing at a fixed
 * rate. ignitionStart_ records when the present tube lit, and timeline_ is built from it for the
 * current style. The single-shot timer calls catchUp, which advances the timeline to the clock,
 * repaints if that reports a change and arms the timer again. Changes of style, motion or scene
 * rebuild the timeline from the same ignition, while a new descriptor id clears it.
 */
#include "board_view/neon_tube_overlay.h"

#include "board_view/frame_chrome.h"
#include "board_view/neon_tube_chrome.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumivane {

NeonTubeOverlay::NeonTubeOverlay(QWidget* parent, Clock clock) : QWidget(parent), clock_(std::move(clock)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &NeonTubeOverlay::catchUp);
}

void NeonTubeOverlay::setDescriptor(const FrameDescriptor& descriptor) {
  const bool newIdentity = descriptor.id != descriptor_.id;
  // Must be worked out before descriptor_ is replaced, because tubeStyle reads the stored
  // descriptor.
  const bool newStyle = NeonTubeLighting::style(descriptor.overlay) != tubeStyle();
  descriptor_ = descriptor;
  if (newIdentity) {
    ignitionStart_.reset();
    timeline_.reset();
    // A hidden overlay leaves the ignition unset, so the tube lights when it is shown and not
    // before.
    if (isVisible()) ensureIgnition();
  } else if (newStyle) {
    restartTimeline();
  }
  update();
}

void NeonTubeOverlay::setFrameLayout(const FrameLayout& layout) {
  if (layout == layout_) return;
  layout_ = layout;
  update();
}

void NeonTubeOverlay::setOverlayStyle(const FrameOverlayStyle& style, double huePhase) {
  if (style == style_ && huePhase == huePhase_) return;
  style_ = style;
  huePhase_ = huePhase;
  update();
}

void NeonTubeOverlay::setReduceMotion(bool reduceMotion) {
  if (reduceMotion == reduceMotion_) return;
  reduceMotion_ = reduceMotion;
  restartTimeline();
  update();
}

void NeonTubeOverlay::setSceneActive(bool active) {
  if (active == sceneActive_) return;
  sceneActive_ = active;
  restartTimeline();
  update();
}

std::optional<double> NeonTubeOverlay::shownElapsedSeconds() const {
  if (!isAnimating() || !timeline_) return std::nullopt;
  return timeline_->shownElapsedSeconds();
}

std::optional<Date> NeonTubeOverlay::nextRedrawDate() const {
  if (!isAnimating() || !timeline_) return std::nullopt;
  return timeline_->next();
}

void NeonTubeOverlay::catchUp() {
  if (!isAnimating()) return;
  // Guarantees a timeline for the dereference that follows.
  ensureIgnition();
  if (timeline_->advance(clock_())) update();
  schedule();
}

void NeonTubeOverlay::paintEvent(QPaintEvent*) {
  ensureIgnition();
  const bool settled = !isAnimating();
  const double elapsed = settled ? NeonTubeChrome::kSettledElapsedSeconds : timeline_->shownElapsedSeconds();
  const double glowRadius = descriptor_.glow ? descriptor_.glow->radius : NeonTubeChrome::kDefaultGlowRadius;
  QPainter painter(this);
  NeonTubeChrome::draw(painter, tubeStyle(), layout_.contentRect, FrameChrome::tint(style_, huePhase_), glowRadius,
                       settled, elapsed, 1);
}

void NeonTubeOverlay::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A first show lights the tube. A later one keeps the old ignition and rebuilds the timeline for
  // the present, since hiding stopped the timer.
  if (!ignitionStart_) {
    ensureIgnition();
  } else {
    restartTimeline();
  }
}

void NeonTubeOverlay::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  timer_.stop();
}

NeonTubeLighting::Style NeonTubeOverlay::tubeStyle() const { return NeonTubeLighting::style(descriptor_.overlay); }

void NeonTubeOverlay::ensureIgnition() {
  if (ignitionStart_ && timeline_) return;
  if (!ignitionStart_) ignitionStart_ = clock_();
  restartTimeline();
}

void NeonTubeOverlay::restartTimeline() {
  timeline_.reset();
  timer_.stop();
  if (!ignitionStart_) return;
  // Takes both the ignition and the present, so a rebuilt timeline need not begin at the ignition.
  timeline_.emplace(tubeStyle(), *ignitionStart_, clock_());
  schedule();
}

void NeonTubeOverlay::schedule() {
  timer_.stop();
  if (!isAnimating() || !timeline_ || !timeline_->next() || !isVisible()) return;
  const double seconds = timeline_->next()->secondsSince(clock_());
  // Rounded up so the timer does not aim before the moment: 0.0123 s becomes 13 ms. An overdue
  // moment gives 0, and the cap of one hour keeps the value within an int.
  timer_.start(static_cast<int>(std::clamp(std::ceil(seconds * 1000), 0.0, 3.6e6)));
}

}  // namespace lumivane
