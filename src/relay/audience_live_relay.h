#pragma once

#include "audience/audience_comment_feed.h"
#include "platform/observable_object.h"

#include <QPointer>
#include <QString>

namespace lumivane {

class Defaults;

// The client of the internet comment room: it will open a room on the relay service, watch it
// and hand the comments posted there to the feed. This build has no relay service yet, so the
// client keeps its switch and its link to the feed and never connects; `start` and `end` only
// record whether the audience channel asked for it. Main thread only.
class AudienceLiveRelay : public ObservableObject {
  Q_OBJECT
 public:
  // The switch the audience channel writes; true when the relay should run.
  static constexpr const char* kEnabledKey = "macLiveRelayEnabled";

  // With `autoStart` the client would start at once when its switch is on; the application
  // starts it through the audience channel instead.
  AudienceLiveRelay(Defaults& defaults, bool autoStart, QObject* parent = nullptr);

  Defaults& defaults() const { return defaults_; }

  // Receives the room's comments; held weakly.
  QPointer<AudienceCommentFeed> feed;

  // The audience channel chose the comment room (`start`) or another channel (`end`).
  void start();
  void end();
  bool isRequested() const { return requested_; }

  // The address of the room's audience page; empty while there is no room, which is always
  // the case until the relay service exists.
  QString audiencePageURL() const { return {}; }

 private:
  Defaults& defaults_;
  bool requested_ = false;
};

}  // namespace lumivane
