#pragma once

#include "model/board/grid_layout.h"
#include "ui/panels/pane_pages.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace lumivane {

class AudienceCommentFeed;
class AudienceConnection;
class AudienceLiveRelay;
class CommentOverlay;
class CommentsSection;
class NetworkSection;
class PaneSegmentedPicker;
class QRBoard;
class RemoteControlPanel;
class RoomSection;
class SignServer;

// What the participation panel shows and changes.
struct RemotePanelInputs {
  SignServer& server;
  AudienceCommentFeed& feed;
  AudienceLiveRelay& relay;
  QRBoard& qr;
  CommentOverlay& overlay;
  AudienceConnection& connection;
  // The board's LED grid, for the QR controls of the audience links.
  std::function<GridLayout()> grid;
  RemotePage page;
};

// The content of the "Participation & Remote" pane. On the audience page: accepting comments
// and how they are shown, then which audience channel is live (none, the internet comment room
// or the page on the local network) with that channel's link, QR code, state and room password.
// On the administrator page: the remote control panel.
//
// Keeps no state beyond the room password being typed: every control reads and writes the
// shared objects and follows their changes in place. Main thread only.
class RemotePanel : public QWidget {
  Q_OBJECT
 public:
  explicit RemotePanel(RemotePanelInputs inputs, QWidget* parent = nullptr);

  // "New PIN"'s draw: a number below 1,000,000; QRandomGenerator::system() unless a test replaces it.
  std::function<quint32()> drawPIN;

  // Parts of the page shown; those of the other page are null.
  RemoteControlPanel* controlPanel() const { return controlPanel_; }
  CommentsSection* commentsSection() const { return comments_; }
  PaneSegmentedPicker* linkModePicker() const { return linkMode_; }
  QLabel* noLinkLabel() const { return noLink_; }
  RoomSection* roomSection() const { return room_; }
  NetworkSection* networkSection() const { return network_; }

 private:
  void buildAudiencePage(RemotePanelInputs& inputs);
  void refresh();

  AudienceConnection& connection_;
  RemoteControlPanel* controlPanel_ = nullptr;
  CommentsSection* comments_ = nullptr;
  PaneSegmentedPicker* linkMode_ = nullptr;
  QLabel* noLink_ = nullptr;
  RoomSection* room_ = nullptr;
  NetworkSection* network_ = nullptr;
};

}  // namespace lumivane
