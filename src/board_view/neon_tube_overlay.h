#pragma once

#include "board_view/frame_overlay_style.h"
#include "board_view/neon_tube_timeline.h"
#include "model/catalogs/frame_descriptor.h"
#include "platform/date.h"
#include "render/board/frame_layout.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumivane {

// The neon tube drawn round the board over the frame stage, animated on its own timeline: a
// plain tube ignites over 0.7 s and then rests; an aged tube keeps redrawing when its light
// model changes. With reduced motion, or while the scene is not active, the tube is drawn once,
// settled (fully lit). The ignition starts when the tube is first needed and again whenever the
// frame id changes; tint, hue and layout changes keep it. Transparent to the mouse. Main thread.
class NeonTubeOverlay : public QWidget {
  Q_OBJECT
 public:
  using Clock = std::function<Date()>;

  explicit NeonTubeOverlay(QWidget* parent = nullptr, Clock clock = &Date::now);

  // The frame: its overlay id selects the tube style, its glow the blur, its id the identity.
  void setDescriptor(const FrameDescriptor& descriptor);
  // Geometry comes from the layout alone (the tube runs along the content rectangle's edge).
  void setFrameLayout(const FrameLayout& layout);
  void setOverlayStyle(const FrameOverlayStyle& style, double huePhase);
  void setReduceMotion(bool reduceMotion);
  void setSceneActive(bool active);

  bool isAnimating() const { return !reduceMotion_ && sceneActive_; }
  std::optional<Date> ignitionStart() const { return ignitionStart_; }
  // The moment drawn, in seconds since ignition; none while the tube is drawn settled.
  std::optional<double> shownElapsedSeconds() const;
  // When the next redraw is due; none when nothing more is scheduled.
  std::optional<Date> nextRedrawDate() const;

  // Shows the moment due at the clock's present and schedules the next; the tube's timer calls
  // it when an entry falls due.
  void catchUp();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  NeonTubeLighting::Style tubeStyle() const;
  void ensureIgnition();
  void restartTimeline();
  void schedule();

  Clock clock_;
  FrameDescriptor descriptor_ = FrameDescriptor::none();
  FrameLayout layout_;
  FrameOverlayStyle style_;
  double huePhase_ = 0;
  bool reduceMotion_ = false;
  bool sceneActive_ = true;
  std::optional<Date> ignitionStart_;
  std::optional<NeonTubeTimeline> timeline_;
  QTimer timer_;
};

}  // namespace lumivane
