#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace lumivane {

class LANConnectionStatus;
class PaneSwitch;
class PasswordStatusLabel;
class RemoteLink;
class RemoteQRCode;
class SignServer;

// The administrator page of the participation panel: the "Admin Controls" switch of the LAN
// remote's control entrance, the listener's state, the control password, and while the listener
// is ready with the entrance open, the control page's address with its QR code behind the
// "Preview" disclosure (open or closed as stored under "macSection.remotePreview").
//
// Keeps no state: the switch lives in the server, the password in the server's secret store and
// the disclosure in its settings; follows the server's changes in place. Main thread only.
class RemoteControlPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* kPreviewExpandedKey = "macSection.remotePreview";

  explicit RemoteControlPanel(SignServer& server, QWidget* parent = nullptr);

  PaneSwitch* adminControls() const { return adminControls_; }
  LANConnectionStatus* connectionStatus() const { return status_; }
  PasswordStatusLabel* passwordStatus() const { return passwordStatus_; }
  QLineEdit* passwordField() const { return password_; }
  QWidget* addressBlock() const { return addressBlock_; }
  RemoteLink* link() const { return link_; }
  QToolButton* previewToggle() const { return previewToggle_; }
  RemoteQRCode* previewCode() const { return previewCode_; }

 private:
  void refresh();
  void setPreviewExpanded(bool expanded);

  SignServer& server_;
  PaneSwitch* adminControls_;
  LANConnectionStatus* status_;
  PasswordStatusLabel* passwordStatus_;
  QLineEdit* password_;
  QWidget* addressBlock_;
  RemoteLink* link_;
  QToolButton* previewToggle_;
  RemoteQRCode* previewCode_;
};

}  // namespace lumivane
