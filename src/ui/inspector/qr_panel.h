#pragma once

#include "model/board/grid_layout.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumivane {

class SignModel;
class QRBoard;
class QRDisplayControls;
class QRPreview;

// The QR page of the inspector: the link typed into a field, a preview of its code, the shared
// display controls, a way back to the message while the code is shown and a hint on scanning.
//
// Keeps no state: the field writes the QR board's link on every edit, and everything shown
// follows the QR board's changes in place. Main thread only.
class QRPanel : public QWidget {
  Q_OBJECT
 public:
  QRPanel(QRBoard& qr, SignModel& model, std::function<GridLayout()> grid, QWidget* parent = nullptr);

  QLineEdit* linkField() const { return field_; }
  QRPreview* preview() const { return preview_; }
  QRDisplayControls* controls() const { return controls_; }
  QPushButton* backToMessageButton() const { return backToMessage_; }
  QLabel* hint() const { return hint_; }

 private:
  void refresh();
  void backToMessage();

  QRBoard& qr_;
  SignModel& model_;
  std::function<GridLayout()> grid_;
  QLineEdit* field_;
  QRPreview* preview_;
  QRDisplayControls* controls_;
  QPushButton* backToMessage_;
  QLabel* hint_;
};

}  // namespace lumivane
