#pragma once

#include "board_view/frame_stage_plan.h"
#include "platform/date.h"
#include "render/board/frame_layout.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace lumivane {

class FrameChromeCanvas;
class NeonTubeOverlay;

// The board inside its decorative frame. Back to front: the backdrop (the matte, or the board
// fill), board fills under the content rectangle and every band rectangle, the border, the
// board content (the field, a child the caller hands over) and the chrome (a painted canvas or
// the neon tube). A 3D frame shows the field alone. Everything follows from the inputs and the
// stage's size; the chrome's hue cycles eight times a second when it follows a rainbow tint.
// Main thread.
class FrameStage : public QWidget {
  Q_OBJECT
 public:
  using Clock = std::function<Date()>;
  // Places the field's own children (the board in the content rectangle, band views in the
  // band rectangles) for a geometry; the stage sizes the field itself to the whole stage.
  using FieldPlacer = std::function<void(QWidget& field, const FrameFieldGeometry& geometry)>;

  explicit FrameStage(QWidget* parent = nullptr, Clock clock = &Date::now);
  ~FrameStage() override;

  void setInputs(FrameStageInputs inputs);
  const FrameStageInputs& inputs() const { return inputs_; }

  // Takes the field as a child (replacing, and deleting, any earlier one) and places it now and
  // after every change of layout. The field should draw nothing outside what it places, so the
  // layers behind it show through.
  void setField(QWidget* field, FieldPlacer placer);
  QWidget* field() const { return field_; }

  const FrameLayout& frameLayout() const { return geometry_.layout; }
  const FrameFieldGeometry& fieldGeometry() const { return geometry_; }
  const FrameChromePlan& chromePlan() const { return plan_; }

  // The hue cycles only while the scene is active (as it is at first).
  void setSceneActive(bool active);
  bool isCyclingHue() const { return hueTimer_.isActive(); }
  // Takes the hue of the clock's present for cycling chrome; the hue timer calls it.
  void refreshHue();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Lays the stage out for its size and inputs; the field is placed again when the layout
  // changed, when it was resized, or when `placeField` asks (a field just handed over).
  void relayout(bool placeField = false);
  void applyChrome();
  void updateHueTimer();
  void pushHuePhase(double huePhase);

  Clock clock_;
  FrameStageInputs inputs_;
  FrameFieldGeometry geometry_;
  FrameChromePlan plan_;
  double cycledHuePhase_ = 0;
  bool sceneActive_ = true;
  QPointer<QWidget> field_;
  FieldPlacer placer_;
  FrameChromeCanvas* canvas_ = nullptr;
  NeonTubeOverlay* neonTube_ = nullptr;
  QTimer hueTimer_;
};

}  // namespace lumivane
