#pragma once

#include "remote/lan_connection_state.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace lumivane {

class SignServer;

// The user's word for a listener state: "On" when ready, "Off" when off, "Not Connected" while
// starting or unavailable.
QString connectionStateTitle(const LANConnectionState& state);

// "Same Wi-Fi" and how the LAN remote's control entrance stands: the listener's state while the
// entrance is open, else "Off", and the listener's own message while it cannot run. Follows the
// server's changes. Main thread only.
class LANConnectionStatus : public QWidget {
  Q_OBJECT
 public:
  explicit LANConnectionStatus(SignServer& server, QWidget* parent = nullptr);

  void refresh();

  QLabel* stateLabel() const { return state_; }
  QLabel* messageLabel() const { return message_; }

 private:
  SignServer& server_;
  QLabel* state_;
  QLabel* message_;
};

}  // namespace lumivane
