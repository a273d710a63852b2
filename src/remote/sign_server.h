#pragma once

#include "audience/audience_comment_feed.h"
#include "model/sign/danmaku_model.h"
#include "platform/observable_object.h"
#include "remote/comment_throttle.h"
#include "remote/lan_connection_state.h"

#include <QPointer>

#include <vector>

namespace lumivane {

class DanmakuFontDownloadManager;
class Defaults;
class SignLook;

// The LAN remote: an HTTP server on port 7878 through which phones and browsers on the same
// network drive the sign (the control entrance) or post comments (the audience entrance).
// This build does not listen yet: the server keeps which entrances are open and what it would
// serve, and `refreshListening` leaves the state off. Main thread only.
class SignServer : public ObservableObject {
  Q_OBJECT
 public:
  // The control entrance's switch.
  static constexpr const char* kAdministratorEnabledKey = "macLANRemoteEnabled";

  // The control entrance starts as stored under "macLANRemoteEnabled" (open unless a Boolean
  // false is stored); the audience entrance starts open. Starts no listener.
  explicit SignServer(Defaults& defaults, QObject* parent = nullptr);

  Defaults& defaults() const { return defaults_; }

  const LANConnectionState& connectionState() const { return connectionState_; }
  bool audienceEnabled() const { return audienceEnabled_; }
  bool administratorEnabled() const { return administratorEnabled_; }
  void setAudienceEnabled(bool enabled);
  void setAdministratorEnabled(bool enabled);

  // Listens while either entrance is open and stops otherwise. Until the HTTP server exists
  // there is nothing to start, and the state stays off.
  void refreshListening();

  // What the pages read and change; the model and the feed are held weakly.
  QPointer<DanmakuModel> model;
  SignLook* look = nullptr;
  DanmakuFontDownloadManager* fontManager = nullptr;
  QPointer<AudienceCommentFeed> feed;

  // Times (monotonic seconds) of recent control requests, for the rate limit.
  std::vector<double> requestLog;
  CommentThrottle commentThrottle;

 private:
  Defaults& defaults_;
  LANConnectionState connectionState_;
  bool audienceEnabled_ = true;
  bool administratorEnabled_ = true;
};

}  // namespace lumivane
