#pragma once

#include "platform/observable_object.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace lumivane {

class SignModel;
class QRBoard;
class RecentMessages;

// The one in-place edit of the message on the board. While an edit is open the board shows
// the model's draft, which follows the typing live; committing makes the draft the message
// (over any overlay or full-board QR code) and records it among the recent messages;
// cancelling puts back the message and playing state the edit began with.
//
// Each operation does nothing when called in the wrong state. Only `isEditing` is published.
// Main thread only.
class SignEditing : public ObservableObject {
  Q_OBJECT
 public:
  explicit SignEditing(RecentMessages& recents, QObject* parent = nullptr);

  bool isEditing() const { return isEditing_; }
  // Where the press that began the edit hit the board, in the coordinates of the editor laid
  // over the board; none when the edit began from a menu or a button.
  const std::optional<QPointF>& initialPoint() const { return initialPoint_; }

  // Opens an edit of the current message; leaves playback, the overlay and the QR code alone.
  // A second begin during an edit keeps the first one's point and baseline.
  void begin(SignModel& model, std::optional<QPointF> point = std::nullopt);
  // Hides the QR code, clears the overlay and submits the draft; an empty draft stops the board.
  void commit(SignModel& model, QRBoard& qr);
  // Restores the message and playing state the edit began with; records nothing.
  void cancel(SignModel& model);

 private:
  struct Baseline {
    QString message;
    bool playing = false;
  };

  void close();

  RecentMessages& recents_;
  bool isEditing_ = false;
  std::optional<QPointF> initialPoint_;
  std::optional<Baseline> baseline_;
};

}  // namespace lumivane
