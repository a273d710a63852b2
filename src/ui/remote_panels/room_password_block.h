#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace lumivane {

class AudienceLiveRelay;
class PasswordStatusLabel;

// The comment room's password: whether one is set, the field holding the draft, and "New PIN".
// Typing changes only the draft; Return hands it to the relay, which keeps it trimmed, while the
// field keeps it as typed. "New PIN" puts six random digits in the field and hands them over at
// once. The draft is the field's text; the host resets it from the relay each time the block
// comes on screen. Main thread only.
class RoomPasswordBlock : public QWidget {
  Q_OBJECT
 public:
  // `drawPIN` gives a number below 1,000,000.
  RoomPasswordBlock(AudienceLiveRelay& relay, std::function<quint32()> drawPIN, QWidget* parent = nullptr);

  // The draft becomes the relay's password.
  void resetDraft();
  // Shows whether the relay's password is set.
  void refresh();

  PasswordStatusLabel* status() const { return status_; }
  QLineEdit* field() const { return field_; }
  QPushButton* newPINButton() const { return newPIN_; }

 private:
  void submit();
  void makeNewPIN();

  AudienceLiveRelay& relay_;
  std::function<quint32()> drawPIN_;
  PasswordStatusLabel* status_;
  QLineEdit* field_;
  QPushButton* newPIN_;
};

}  // namespace lumivane
