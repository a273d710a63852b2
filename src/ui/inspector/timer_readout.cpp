/*
 * Shows a timer's text for the current date and keeps it moving while the timer runs. `setTimer`
 * stores a copy and starts or ends the periodic redraw to match; the redraw computes the text anew
 * from that copy and the clock, so a late tick adds no error. Later changes to the caller's timer
 * appear only after another `setTimer`.
 */
#include "ui/inspector/timer_readout.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 4;
constexpr int kRefreshMilliseconds = 1000;

}  // namespace

TimerReadout::TimerReadout(Clock now, QWidget* parent) : QWidget(parent), now_(std::move(now)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  title_ = new QLabel(this);
  row->addWidget(title_);
  row->addStretch();
  value_ = new QLabel(this);
  value_->setObjectName(QStringLiteral("timerValue"));
  // Digits of one width keep the value from jittering as it counts.
  QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  digits.setPointSizeF(value_->font().pointSizeF());
  value_->setFont(digits);
  row->addWidget(value_);
  layout->addLayout(row);

  paused_ = new QLabel(tr("Paused"), this);
  paused_->setProperty("secondary", true);
  layout->addWidget(paused_);

  redraw();
}

void TimerReadout::setTimer(const SignTimer& timer, DynamicOverlayKind kind) {
  timer_ = timer;
  kind_ = kind;
  // An existing refresh timer is left alone, so frequent calls do not keep restarting its
  // one-second interval and putting off the next tick.
  if (timer_.isRunning() && !refreshTimer_) {
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setInterval(kRefreshMilliseconds);
    connect(refreshTimer_, &QTimer::timeout, this, &TimerReadout::redraw);
    refreshTimer_->start();
  } else if (!timer_.isRunning() && refreshTimer_) {
    // Can be deleted on the spot, because its timeout runs only `redraw`, which never leads back
    // here.
    delete refreshTimer_;
    refreshTimer_ = nullptr;
  }
  // Draws at once, so a start, pause or reset does not wait for a tick.
  redraw();
}

void TimerReadout::redraw() {
  title_->setText(kind_ == DynamicOverlayKind::countdown ? tr("Remaining", "Timer readout: countdown")
                                                         : tr("Elapsed", "Timer readout: stopwatch"));
  value_->setText(timer_.displayText(kind_, now_()));
  paused_->setVisible(!timer_.isRunning());
}

}  // namespace lumivane
