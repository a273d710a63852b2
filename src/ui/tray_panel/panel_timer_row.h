#pragma once

#include <QWidget>

class QPushButton;

namespace lumivane {

class SignModel;

// The panel's start/pause and reset buttons of the countdown and stopwatch. Shown only while
// the overlay uses the timer; follows the model by itself. Main thread only.
class PanelTimerRow : public QWidget {
  Q_OBJECT
 public:
  explicit PanelTimerRow(SignModel& model, QWidget* parent = nullptr);

  QPushButton* startPauseButton() const { return startPause_; }
  QPushButton* resetButton() const { return reset_; }

 protected:
  bool event(QEvent* change) override;

 private:
  void refresh();

  SignModel& model_;
  QPushButton* startPause_;
  QPushButton* reset_;
};

}  // namespace lumivane
