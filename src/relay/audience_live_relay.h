#pragma once

#include "audience/audience_comment_feed.h"
#include "platform/network/http_exchange.h"
#include "platform/network/web_socket_connection.h"
#include "platform/observable_object.h"
#include "relay/relay_wire.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lumivane {

class Defaults;
class SecretStore;

using AudienceLiveSocket = WebSocketConnection;

// How the relay client reaches the network and waits; tests replace each part.
struct AudienceLiveRelayEnvironment {
  HttpTransport transport = &sendHttpRequest;
  std::function<std::shared_ptr<AudienceLiveSocket>(const QUrl&)> makeSocket = &openWebSocket;
  // Calls the function once the seconds have passed on a clock that keeps counting while the
  // computer sleeps; destroying the returned object cancels. None: BootClockTimer.
  std::function<std::unique_ptr<QObject>(double seconds, std::function<void()> done)> wait;
  // Where the room's password and key are kept. None: the desktop keyring, else the settings.
  std::shared_ptr<SecretStore> secrets;
};

// The client of the internet comment room. While the audience channel is the internet room it
// keeps a room on the relay service, keeps the room's password there up to date, holds the watch
// socket on which the service pushes new comments, catches up through the inbox after a dropped
// socket, backs off (1.6, 3.2, 6.4, 12.8, then 15 seconds) while the service cannot be reached,
// and hands every new comment to the feed once, in number order. The room survives launches, so
// its address and any QR code showing it stay the same.
//
// The service's address is the setting "liveRelayServiceURL"; without one the client never
// starts and says so. The room's password and key are secrets: kept in the desktop keyring
// where one answers (else in the settings file, which only its user can read), never logged.
//
// Published: `room`, `phase`, `lastSeq`, `roomPassword`, `unavailableReason`. Main thread only.
class AudienceLiveRelay : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kEnabledKey = "macLiveRelayEnabled";
  static constexpr const char* kRoomKey = "macLiveRelayRoom";
  static constexpr const char* kPasswordKey = "macLiveRelayPassword";
  // A password change the service has not confirmed yet, sent again after the next launch.
  static constexpr const char* kPasswordPendingKey = "liveRelayPasswordPending";
  static constexpr const char* kServiceKey = "liveRelayServiceURL";
  static constexpr double kFirstBackoffSeconds = 0.8;
  static constexpr double kLongestBackoffSeconds = 15;
  static constexpr double kKeepAliveSeconds = 600;

  enum class Phase { off, connecting, live, unreachable };

  using Environment = AudienceLiveRelayEnvironment;

  // Restores the password and the saved room; with `autoStart`, starts when its switch is on and
  // the process is not a test run (the application leaves starting to the audience channel).
  AudienceLiveRelay(Defaults& defaults, bool autoStart, Environment environment = {}, QObject* parent = nullptr);
  ~AudienceLiveRelay() override;

  Defaults& defaults() const { return defaults_; }

  const std::optional<AudienceLiveRoom>& room() const { return room_; }
  Phase phase() const { return phase_; }
  std::int64_t lastSeq() const { return lastSeq_; }
  const QString& roomPassword() const { return roomPassword_; }
  bool passwordSyncPending() const { return passwordSyncPending_; }
  // Why the client cannot run (no service configured); empty otherwise.
  const QString& unavailableReason() const { return unavailableReason_; }
  // The service's base address; none when the setting holds no usable address.
  std::optional<QUrl> serviceBase() const;

  // Receives the room's comments; held weakly.
  QPointer<AudienceCommentFeed> feed;

  // Starts the watch loop unless one runs; does nothing (and says why) without a service.
  void start();
  // Stops the loop and the socket, forgets the room and asks the service to end it.
  void end();
  // Trims the password, keeps it and sends it to the room's service.
  void setRoomPassword(const QString& password);
  // The room's audience page; empty while there is no room.
  QString audiencePageURL() const;

 private:
  struct Run;
  using RunPointer = std::shared_ptr<Run>;

  void setPhase(Phase phase);
  void setRoom(std::optional<AudienceLiveRoom> room);
  void setLastSeq(std::int64_t seq);
  void setPasswordSyncPending(bool pending);
  void forgetRoom();
  void takeComment(const AudienceLiveComment& comment);
  std::unique_ptr<QObject> wait(double seconds, std::function<void()> done);

  // The watch loop, one step per method; each ends the loop when it finds the run cancelled.
  void loopTop(const RunPointer& run);
  void afterRoomKnown(const RunPointer& run);
  void readBacklog(const RunPointer& run);
  void openSocket(const RunPointer& run);
  void receiveNext(const RunPointer& run, const std::shared_ptr<AudienceLiveSocket>& socket);
  void afterSocket(const RunPointer& run, const std::shared_ptr<AudienceLiveSocket>& socket);
  void backOff(const RunPointer& run);
  void createRoom(const RunPointer& run, std::function<void(bool)> done);
  void syncPassword(std::function<void()> done);
  void fetchInbox(const RunPointer& run, std::function<void(std::variant<AudienceLiveInbox, AudienceRelayError>)> done);
  void keepAlive(const std::shared_ptr<bool>& stopped, const std::shared_ptr<AudienceLiveSocket>& socket);

  Defaults& defaults_;
  Environment environment_;
  std::optional<AudienceLiveRoom> room_;
  Phase phase_ = Phase::off;
  std::int64_t lastSeq_ = 0;
  QString roomPassword_;
  QString unavailableReason_;
  RunPointer watchTask_;
  std::shared_ptr<AudienceLiveSocket> liveSocket_;
  bool resumedWithBacklog_ = false;
  bool passwordSyncPending_ = false;
};

}  // namespace lumivane
