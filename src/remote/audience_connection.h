#pragma once

#include "platform/observable_object.h"

#include <QString>

#include <optional>

namespace lumivane {

class AudienceLiveRelay;
class Defaults;
class QRBoard;
class SignServer;

// Which channel brings audience comments: none, the internet comment room, or the LAN
// server's audience page. Stored by its raw value.
enum class AudienceLinkMode { off, remote, local };

QString rawValue(AudienceLinkMode mode);
std::optional<AudienceLinkMode> audienceLinkModeFromRaw(const QString& raw);

// The first channel of a launch: the stored choice, or for an installation that never stored
// one, the channel its older settings imply (the comment room on a fresh one where a relay
// service is set, else the LAN audience page). Reads only.
AudienceLinkMode resolveInitialLinkMode(const Defaults& defaults);

// The audience channel switch: keeps the LAN audience entrance and the comment-room client in
// line with the chosen channel and remembers the choice. Main thread only.
class AudienceConnection : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kModeKey = "macAudienceLinkMode";

  // Takes the mode `resolveInitialLinkMode` finds; applies nothing.
  AudienceConnection(SignServer& server, AudienceLiveRelay& relay, QRBoard& qr, Defaults& defaults,
                     QObject* parent = nullptr);

  AudienceLinkMode mode() const { return mode_; }
  SignServer& server() const { return server_; }
  AudienceLiveRelay& relay() const { return relay_; }

  // Makes the current mode take effect: stores it, opens the LAN audience entrance only for
  // `local`, and starts the comment room only for `remote`.
  void applyLinkMode();
  // The user's choice. A QR code of the old channel's audience link leaves the board.
  void setLinkMode(AudienceLinkMode mode);

 private:
  std::optional<QString> audienceLink() const;

  SignServer& server_;
  AudienceLiveRelay& relay_;
  QRBoard& qr_;
  Defaults& defaults_;
  AudienceLinkMode mode_;
};

}  // namespace lumivane
