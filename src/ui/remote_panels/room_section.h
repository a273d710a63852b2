#pragma once

#include "model/board/grid_layout.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace lumivane {

class AudienceLinkBlock;
class AudienceLiveRelay;
class QRBoard;
class RoomPasswordBlock;

// The internet comment room on the audience page. While the relay is off only "Off" shows, with
// the reason when no room service is configured; otherwise the room's state (on, being created,
// or its service out of reach and retried), the room's link once there is a room, and the room
// password. Follows the relay in place. Main thread only.
class RoomSection : public QWidget {
  Q_OBJECT
 public:
  RoomSection(AudienceLiveRelay& relay, QRBoard& qr, std::function<GridLayout()> grid, std::function<quint32()> drawPIN,
              QWidget* parent = nullptr);

  // Shows the relay's state. The host calls it after showing or hiding the section: each time
  // the password block comes on screen its draft is reset from the relay.
  void refresh();

  QLabel* statusLabel() const { return status_; }
  QLabel* unavailableLabel() const { return unavailable_; }
  // The parts shown while the relay runs: link, hint and password.
  QWidget* roomParts() const { return roomParts_; }
  // None until the room first has an address.
  AudienceLinkBlock* linkBlock() const { return linkBlock_; }
  RoomPasswordBlock* passwordBlock() const { return password_; }

 private:
  QString statusText() const;

  AudienceLiveRelay& relay_;
  QRBoard& qr_;
  std::function<GridLayout()> grid_;
  QLabel* status_;
  QLabel* unavailable_;
  QWidget* roomParts_;
  // Holds the link block, shown while the room has an address.
  QWidget* linkHolder_;
  AudienceLinkBlock* linkBlock_ = nullptr;
  RoomPasswordBlock* password_;
  bool passwordOnScreen_ = false;
};

}  // namespace lumivane
