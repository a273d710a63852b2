#pragma once

#include "surfaces/overlay_surface_window.h"
#include "surfaces/surface_dependencies.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>

namespace lumivane {

class AudienceCommentFeed;
class InstalledFonts;
class SignModel;
class Transport;

// One display's comment overlay: a window whose board draws nothing but the comment feed's ink
// over a transparent background. It ticks the feed under its own surface identifier at most once
// per refresh of its screen while comments move and the transport plays, and otherwise rests,
// drawing once per change of the feed or the transport. The feed is held weakly: once it is gone
// the surface does nothing. Main thread only.
class OverlaySurface : public QObject {
  Q_OBJECT
 public:
  // Takes the window, subscribes to the feed and the transport and draws once. Every dependency
  // must be set; `mediaClock` reads seconds of a monotonic clock.
  OverlaySurface(std::unique_ptr<OverlaySurfaceWindow> window, const CommentOverlayDependencies& dependencies,
                 std::function<double()> mediaClock);
  // Tears the surface down first, then lets the window go (which closes it).
  ~OverlaySurface() override;

  const QUuid& surfaceID() const { return surfaceID_; }
  OverlaySurfaceWindow& window() { return *window_; }
  double lastAdvanceAt() const { return lastAdvanceAt_; }

  // Comments are on, one runs or waits, and the transport plays.
  bool isAnimating() const;
  // Before every frame: advances the feed for this surface (at most once per screen refresh
  // while animating), then rebuilds the board.
  void tick();
  // Rebuilds the board from the feed's ink and hands it to the window; while animating the
  // window then draws continuously.
  void draw(bool forDraw);
  // Stops reacting to frames and changes and takes this surface's size out of the feed.
  void tearDown();

 private:
  void redrawAfterChange();

  std::unique_ptr<OverlaySurfaceWindow> window_;
  QUuid surfaceID_ = QUuid::createUuid();
  QPointer<AudienceCommentFeed> feed_;
  SignModel& model_;
  InstalledFonts& fontManager_;
  Transport& transport_;
  std::function<double()> mediaClock_;
  QMetaObject::Connection feedSink_;
  QMetaObject::Connection transportSink_;
  double lastAdvanceAt_ = 0;
};

}  // namespace lumivane
