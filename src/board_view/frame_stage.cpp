/*
 * Turns the inputs and the widget's size into a geometry and a chrome plan, then hands them to two
 * child overlays, of which at most one is visible. New inputs, a resize or a new field go through
 * relayout, which ends in applyChrome; a hue tick takes the short path through refreshHue and
 * pushHuePhase and leaves the layout alone. The backdrop, fills and border are painted by the
 * stage itself, beneath its children.
 */
#include "board_view/frame_stage.h"

#include "board_view/board_fill.h"
#include "board_view/frame_chrome_canvas.h"
#include "board_view/neon_tube_overlay.h"

#include <QPainter>
#include <QPen>

#include <utility>

namespace lumivane {

// clock_ is declared before neonTube_, so it is already set when the tube is given it and both
// read the same time source.
FrameStage::FrameStage(QWidget* parent, Clock clock)
    : QWidget(parent),
      clock_(std::move(clock)),
      canvas_(new FrameChromeCanvas(this)),
      neonTube_(new NeonTubeOverlay(this, clock_)) {
  hueTimer_.setInterval(kFrameHueIntervalMilliseconds);
  connect(&hueTimer_, &QTimer::timeout, this, &FrameStage::refreshHue);
  relayout();
}

FrameStage::~FrameStage() = default;

void FrameStage::setInputs(FrameStageInputs inputs) {
  if (inputs == inputs_) return;
  inputs_ = std::move(inputs);
  relayout();
  update();
}

void FrameStage::setField(QWidget* field, FieldPlacer placer) {
  // field_ is a QPointer and turns null if the field is destroyed elsewhere, so it is not deleted
  // twice. Handing over the same field with a new placer keeps it alive.
  if (field_ && field_ != field) delete field_.data();
  field_ = field;
  placer_ = std::move(placer);
  if (field_) {
    field_->setParent(this);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    field_->show();
  }
  // The geometry is often unchanged here, and without the flag the new placer would not run. The
  // relayout also raises the chrome above the newly added child.
  relayout(true);
}

void FrameStage::setSceneActive(bool active) {
  if (active == sceneActive_) return;
  sceneActive_ = active;
  neonTube_->setSceneActive(active);
  updateHueTimer();
}

void FrameStage::refreshHue() {
  if (!plan_.cyclesHue) return;
  cycledHuePhase_ = frameStageHuePhase(clock_().secondsSinceReferenceDate);
  pushHuePhase(cycledHuePhase_);
}

void FrameStage::paintEvent(QPaintEvent*) {
  if (inputs_.descriptor.is3D) return;
  const FrameLayout& layout = geometry_.layout;
  QPainter painter(this);
  if (inputs_.descriptor.matte) {
    painter.fillRect(layout.bounds, paintColor(FrameColor::fromRgba(inputs_.descriptor.matte->rgba)));
  } else {
    paintLEDBoardFill(painter, layout.bounds, inputs_.boardBackground, inputs_.materialStyle);
  }
  // The matte replaces the backdrop alone, so the content and band rectangles are filled with the
  // board's background over it.
  paintLEDBoardFill(painter, layout.contentRect, inputs_.boardBackground, inputs_.materialStyle);
  for (const FrameBandPlacement& placement : layout.bands) {
    paintLEDBoardFill(painter, placement.rect, inputs_.boardBackground, inputs_.materialStyle);
  }
  if (const auto border = frameBorderShape(inputs_.descriptor, layout)) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(paintColor(border->color), border->width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border->path);
  }
}

void FrameStage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void FrameStage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateHueTimer();
}

void FrameStage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  updateHueTimer();
}

void FrameStage::relayout(bool placeField) {
  const QRectF bounds(0, 0, width(), height());
  FrameFieldGeometry geometry;
  geometry.layout =
      FrameLayout::compute(inputs_.descriptor, inputs_.ledFrame, inputs_.extraBands, bounds, inputs_.ledPitch);
  geometry.isMirrored = inputs_.isMirrored;
  const bool changed = !(geometry == geometry_);
  geometry_ = std::move(geometry);
  if (field_) {
    // Compared before setGeometry, which makes the two sizes equal.
    const bool resized = field_->size() != size();
    field_->setGeometry(rect());
    if ((placeField || changed || resized) && placer_) placer_(*field_, geometry_);
  }
  applyChrome();
}

void FrameStage::applyChrome() {
  using Kind = FrameChromePlan::Kind;
  plan_ = frameChromePlan(inputs_);
  canvas_->setGeometry(rect());
  neonTube_->setGeometry(rect());
  // A tube that leaves the stage is forgotten: when one comes back it ignites again.
  neonTube_->setDescriptor(plan_.kind == Kind::neonTube ? inputs_.descriptor : FrameDescriptor::none());
  neonTube_->setFrameLayout(geometry_.layout);
  neonTube_->setReduceMotion(plan_.reduceMotion);
  // Taken afresh so that a change of inputs shows the present hue at once and not that of the last
  // tick.
  if (plan_.cyclesHue) cycledHuePhase_ = frameStageHuePhase(clock_().secondsSinceReferenceDate);
  const double huePhase = plan_.cyclesHue ? cycledHuePhase_ : plan_.huePhase;
  pushHuePhase(huePhase);
  canvas_->setVisible(plan_.kind == Kind::painted);
  neonTube_->setVisible(plan_.kind == Kind::neonTube);
  // The chrome stays above the board content.
  canvas_->raise();
  neonTube_->raise();
  updateHueTimer();
}

void FrameStage::updateHueTimer() {
  const bool run = plan_.cyclesHue && sceneActive_ && isVisible();
  // Starting a running QTimer restarts its interval, so a burst of relayouts would keep putting
  // the next tick off.
  if (run && !hueTimer_.isActive()) {
    hueTimer_.start();
  } else if (!run) {
    hueTimer_.stop();
  }
}

void FrameStage::pushHuePhase(double huePhase) {
  FrameChromePicture picture;
  picture.descriptor = inputs_.descriptor;
  picture.layout = geometry_.layout;
  picture.style = inputs_.overlayStyle;
  picture.huePhase = huePhase;
  picture.time = plan_.time;
  // Both overlays are kept current, the hidden one too, so either can be shown without a stale
  // picture.
  canvas_->setPicture(picture);
  neonTube_->setOverlayStyle(inputs_.overlayStyle, huePhase);
}

}  // namespace lumivane
