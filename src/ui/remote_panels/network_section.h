#pragma once

#include "model/board/grid_layout.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace lumivane {

class AudienceLinkBlock;
class QRBoard;
class SignServer;

// The audience page on the local network: the listener's state, its own message while it cannot
// run, and while it is ready with the audience entrance open, the audience page's link and who
// can use it. Follows the server in place. Main thread only.
class NetworkSection : public QWidget {
  Q_OBJECT
 public:
  NetworkSection(SignServer& server, QRBoard& qr, std::function<GridLayout()> grid, QWidget* parent = nullptr);

  QLabel* stateLabel() const { return state_; }
  QLabel* messageLabel() const { return message_; }
  // The link and the hint beneath it.
  QWidget* linkParts() const { return linkParts_; }
  AudienceLinkBlock* linkBlock() const { return linkBlock_; }

 private:
  void refresh();

  SignServer& server_;
  QLabel* state_;
  QLabel* message_;
  QWidget* linkParts_;
  AudienceLinkBlock* linkBlock_;
};

}  // namespace lumivane
