#pragma once

#include "audience/audience_comment_feed.h"
#include "model/sign/sign_model.h"
#include "platform/observable_object.h"
#include "platform/secret_store.h"
#include "remote/frames/board_png_cache.h"
#include "remote/http/lan_host_check.h"
#include "remote/http/lan_request.h"
#include "remote/http/lan_response.h"
#include "remote/http/request_limits.h"
#include "remote/lan_connection_state.h"
#include "text/device_fonts.h"

#include <QHostAddress>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace lumivane {

class BoardPNG;
class InstalledFonts;
class Defaults;
class SignLook;
class TcpRequestListener;

// The LAN remote: an HTTP server on port 7878 through which phones and browsers on the same
// network drive the sign (the remote entrance: control page, board picture, sign-changing
// posts) or post comments (the audience entrance: audience page, comment posts). It listens
// while either entrance is open. Each connection carries one request, answered on the main
// thread, where the models, the rate limit and the comment throttle live; only the board
// picture and the control page's font list are made elsewhere. Main thread only.
class SignServer : public ObservableObject {
  Q_OBJECT
 public:
  // The remote entrance's switch.
  static constexpr const char* kAdministratorEnabledKey = "macLANRemoteEnabled";
  // The password of the remote entrance; empty or absent means none. Kept in the desktop
  // keyring where there is one.
  static constexpr const char* kPasswordKey = "lanRemotePassword";
  // A request, head and body together, may not be larger.
  static constexpr std::int64_t kMaximumRequestBytes = 65'536;
  static constexpr int kSnapshotWidth = 960;
  static constexpr int kSnapshotHeight = 540;

  // The remote entrance starts as stored under "macLANRemoteEnabled" (open unless a Boolean
  // false is stored); the audience entrance starts open. Starts no listener. The password is
  // read through `secrets`, or through a store of its own over `defaults` when none is given.
  explicit SignServer(Defaults& defaults, std::unique_ptr<SecretStore> secrets = nullptr, QObject* parent = nullptr);
  ~SignServer() override;

  Defaults& defaults() const { return defaults_; }
  SecretStore& secrets() const { return *secrets_; }

  const LANConnectionState& connectionState() const { return connectionState_; }
  bool audienceEnabled() const { return audienceEnabled_; }
  bool administratorEnabled() const { return administratorEnabled_; }
  void setAudienceEnabled(bool enabled);
  void setAdministratorEnabled(bool enabled);

  // Listens while either entrance is open and stops otherwise. Never listens in a test run,
  // unless a test chose where to listen (`listenForTesting`).
  void refreshListening();
  // Stops listening whatever the entrances say, until the next refreshListening: another copy
  // of the application about to start takes the port.
  void stopListening();

  // Where a test's server listens instead of every address at port 7878 (port 0: a free one).
  void listenForTesting(const QHostAddress& address, quint16 port);
  // How long after its acceptance a connection is cut, answered or not (tests shorten it).
  int connectionLifetimeMs = 15'000;
  // The port the listener is bound to; 0 while it is not ready.
  quint16 listeningPort() const { return listeningPort_; }

  // Sends one answer; called on the main thread.
  using Reply = std::function<void(const LANResponse& response)>;
  // Answers the whole text of one request from a client at `peer` through `reply`: at once, but
  // for the control page and the board picture, which are answered once what they need has been
  // made off the main thread. A client outside the LAN (isLANPeerAddress) is refused before
  // anything else is looked at.
  void handleRequest(const QString& request, const QHostAddress& peer, const Reply& reply);

  // What the pages read and change; the model and the feed are held weakly.
  QPointer<SignModel> model;
  SignLook* look = nullptr;
  InstalledFonts* fontManager = nullptr;
  QPointer<AudienceCommentFeed> feed;

  ClientRateLimits rateLimits;
  ClientCommentThrottles commentThrottles;
  // Monotonic seconds for the rate limit and the comment throttle; tests step it.
  std::function<double()> clock;
  // The names that requests may address this machine by, and the networks it is on; refreshed
  // now and then.
  std::function<LocalHostNames()> localHostNames = LocalHostNames::current;

 private:
  void start();
  void stop();
  void setConnectionState(LANConnectionState state);
  void answer(TcpRequestListener& listener, std::uint64_t connection, const QByteArray& bytes, bool tooLarge,
              const QHostAddress& peer);
  const LocalHostNames& hostNames(double now);
  // The request, when the policy of `handleRequest` lets it through; else the answer it gets
  // without being routed.
  std::variant<LANRequest, LANResponse> admit(const QString& text, const QHostAddress& peer, double now);
  // The answer to an admitted request other than the control page and the board picture.
  LANResponse route(const LANRequest& request, const QString& client, double now);
  LANResponse commentPost(const QString& body, const QString& client, double now);
  void boardPicture(const LANRequest& request, double now, const Reply& reply);
  void deliverBoardPicture(std::optional<QByteArray> png);
  // The control page, answered once the installed fonts have been listed off the main thread.
  void remotePage(const Reply& reply);
  // The two pages, built anew for each request from the current models.
  QString remotePageHTML(std::vector<DeviceFonts::Face> installedFaces) const;
  QString audiencePageHTML(const std::optional<QString>& acceptLanguage,
                           const std::optional<QString>& queryLanguage) const;

  Defaults& defaults_;
  std::unique_ptr<SecretStore> secrets_;
  std::unique_ptr<BoardPNG> boardPNG_;
  BoardPNGCache boardPNGCache_;
  // The requests for the picture being drawn: every request that comes while one is drawn
  // waits for it rather than drawing another.
  struct PictureRequest {
    std::optional<QString> ifNoneMatch;
    Reply reply;
  };
  std::vector<PictureRequest> waitingForPicture_;
  LANConnectionState connectionState_;
  bool audienceEnabled_ = true;
  bool administratorEnabled_ = true;

  std::unique_ptr<TcpRequestListener> listener_;
  QHostAddress listenAddress_ = QHostAddress::Any;
  quint16 listenPort_;
  bool listensUnderTests_ = false;
  quint16 listeningPort_ = 0;

  LocalHostNames hostNames_;
  double hostNamesTime_ = -1e300;
};

}  // namespace lumivane
