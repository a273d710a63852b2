#pragma once

#include "content/qr_board.h"
#include "model/board/grid_layout.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace lumivane {

class PaneSegmentedPicker;
class PaneSwitch;

// How and whether a link is shown on the board as a QR code: its status on the board's grid,
// the placement, drawing with LEDs and the show switch. Without a source it works on the QR
// board's own link; with one it offers to put that link on the board in its place.
//
// Keeps no state: every control reads the QR board and writes it, and follows its changes.
// Main thread only.
class QRDisplayControls : public QWidget {
  Q_OBJECT
 public:
  QRDisplayControls(QRBoard& qr, std::function<GridLayout()> grid, std::optional<QString> source,
                    QWidget* parent = nullptr);

  // Shows the QR board's values and the status for the current grid; the QR board's changes
  // call it, a host calls it when the grid may have changed.
  void refresh();

  QLabel* statusLabel() const { return status_; }
  PaneSegmentedPicker* placementPicker() const { return placement_; }
  QCheckBox* drawWithLEDs() const { return drawWithLEDs_; }
  PaneSwitch* showSwitch() const { return show_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The link the controls work on: the source, else the board's own.
  QString link() const;
  // Whether this link is the one on the board.
  bool isShowingLink() const;
  void setShowing(bool on);

  QRBoard& qr_;
  std::function<GridLayout()> grid_;
  std::optional<QString> source_;
  QLabel* status_;
  PaneSegmentedPicker* placement_;
  QCheckBox* drawWithLEDs_;
  PaneSwitch* show_;
};

}  // namespace lumivane
