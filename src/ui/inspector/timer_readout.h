#pragma once

#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/sign_timer.h"
#include "platform/date.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace lumivane {

// The countdown or stopwatch value of the time panel: "Remaining" (countdown) or "Elapsed"
// (stopwatch) beside the timer's text for now, in monospaced digits, and "Paused" under it
// while the timer stands.
//
// Shows the timer it was last given; a running timer is read again once a second, by a timer
// that exists only while it runs. Main thread only.
class TimerReadout : public QWidget {
  Q_OBJECT
 public:
  using Clock = std::function<Date()>;

  explicit TimerReadout(Clock now, QWidget* parent = nullptr);

  // Shows `timer` for `kind` as of now.
  void setTimer(const SignTimer& timer, DynamicOverlayKind kind);

  QLabel* titleLabel() const { return title_; }
  QLabel* valueLabel() const { return value_; }
  QLabel* pausedLabel() const { return paused_; }
  // The once-a-second refresh; null while the timer stands.
  QTimer* refreshTimer() const { return refreshTimer_; }

 private:
  void redraw();

  Clock now_;
  SignTimer timer_;
  DynamicOverlayKind kind_ = DynamicOverlayKind::countdown;
  QLabel* title_;
  QLabel* value_;
  QLabel* paused_;
  QTimer* refreshTimer_ = nullptr;
};

}  // namespace lumivane
