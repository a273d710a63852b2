#pragma once

#include "model/board/grid_layout.h"
#include "platform/date.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lumivane {

class AccessibilitySettings;
class SignModel;
class PaneSwitch;
class QRBoard;
class SignLook;
class SignThumbnailRenderer;
class TimePanelTiles;
class TimerReadout;

// The Clock page of the inspector: tiles that put a time overlay on the board, what the board
// shows now, and the controls of the overlay in force (the clock's seconds, the countdown's
// duration, the timer's readout with start, pause and reset, the number), and the way back to
// the message.
//
// Keeps no state: every control calls the sign model or the QR board, and everything shown
// follows their changes in place, once per event-loop turn however many changes the turn made.
// `grid` gives the board's LED grid, which decides whether a full-board QR code is what the
// board shows; `now` the date the timer is started, paused and read at. Main thread only.
class TimePanel : public QWidget {
  Q_OBJECT
 public:
  using Clock = std::function<Date()>;

  // The countdown durations offered, in seconds.
  static constexpr std::array kCountdownDurations = {60, 300, 600, 1200, 1800};
  static constexpr int kLargestNumber = 9999;

  TimePanel(SignModel& model, SignLook& look, QRBoard& qr, const AccessibilitySettings& accessibility,
            SignThumbnailRenderer& thumbnails, std::function<GridLayout()> grid, Clock now = &Date::now,
            QWidget* parent = nullptr);

  TimePanelTiles* tiles() const { return tiles_; }
  QLabel* showingValue() const { return showing_; }
  PaneSwitch* clockSeconds() const { return clockSeconds_; }
  QComboBox* durationMenu() const { return duration_; }
  TimerReadout* readout() const { return readout_; }
  QPushButton* startPauseButton() const { return startPause_; }
  QPushButton* resetButton() const { return reset_; }
  QLabel* numberLabel() const { return numberLabel_; }
  QSpinBox* numberStepper() const { return number_; }
  QPushButton* backToMessageButton() const { return backToMessage_; }

 private:
  void scheduleRefresh();
  void refresh();
  void startOrPauseTimer();
  void backToMessage();

  SignModel& model_;
  QRBoard& qr_;
  std::function<GridLayout()> grid_;
  Clock now_;
  bool refreshPending_ = false;

  TimePanelTiles* tiles_;
  QLabel* showing_;
  PaneSwitch* clockSeconds_;
  QWidget* durationRow_;
  QComboBox* duration_;
  QWidget* timerControls_;
  TimerReadout* readout_;
  QPushButton* startPause_;
  QPushButton* reset_;
  QWidget* numberRow_;
  QLabel* numberLabel_;
  QSpinBox* number_;
  QPushButton* backToMessage_;
};

}  // namespace lumivane
