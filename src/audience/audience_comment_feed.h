#pragma once

#include "audience/audience_active_comment.h"
#include "audience/audience_comment_masks.h"
#include "audience/audience_comment_mode.h"
#include "platform/observable_object.h"

#include <QSizeF>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

namespace lumivane {

class Defaults;

// What the comment feed asks of the world; tests replace any of it. Empty members get the
// defaults: the wall clock, the bundle's word list, the system's random generator, the comment
// fonts and the global thread pool.
struct AudienceCommentFeedEnvironment {
  std::function<double()> wallClockSeconds;                         // seconds since 1970
  std::function<bool(const QString&)> isAllowed;                    // screening
  std::function<std::size_t(std::size_t)> randomIndex;              // uniform in 0..<count
  std::function<AudienceCommentMasks(const QString&)> renderMasks;  // runs on a worker thread
  QThreadPool* renderPool = nullptr;
};

// The one store of audience comments. Received comments are trimmed, screened, tinted in turn
// and put in the least crowded lane; their text masks are rendered on worker threads. Every
// surface that shows comments ticks the feed with its own identifier and size: the tick moves
// every running comment along, retires finished ones and, in banner mode, lets the next waiting
// banner in. The comment ink reads the running comments to draw them.
//
// Published: `commentsEnabled` and `mode` (willChange / didChange around each assignment). The
// comment lists are not published; instead both signals are sent, after the change, when the
// feed goes from empty to non-empty, when a tick retires a comment or lets a banner in, when a
// failed render empties it and when a setting clears it, so surfaces animate only while
// something moves.
//
// Main thread only, except the mask rendering.
class AudienceCommentFeed : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kCommentsEnabledKey = "macAudienceCommentsEnabled";
  static constexpr const char* kModeKey = "macAudienceCommentsMode";
  static constexpr std::size_t kMaxActive = 40;
  static constexpr std::size_t kMaxPending = 8;
  // Progress per second of wall-clock time, and the longest gap between ticks it counts.
  static constexpr double kProgressPerSecond = 0.3;
  static constexpr double kMaxTickSeconds = 0.1;

  using Comment = std::shared_ptr<AudienceActiveComment>;

  // With `defaults`, the two settings are read now (registering comments as on by default)
  // and written on every assignment; without, comments start on in overlay mode and nothing is
  // read or written. `laneHeightScale` grows lanes and rise rows (1 for the application).
  explicit AudienceCommentFeed(Defaults* defaults, double laneHeightScale = 1,
                               AudienceCommentFeedEnvironment environment = {}, QObject* parent = nullptr);

  // --- Published --------------------------------------------------------------------------
  bool commentsEnabled() const { return commentsEnabled_; }
  // Switching comments off clears the feed.
  void setCommentsEnabled(bool enabled);
  AudienceCommentMode mode() const { return mode_; }
  // Another mode clears the feed; the same mode keeps the comments (and is stored again).
  void setMode(AudienceCommentMode mode);

  // --- Read by surfaces and the ink ---------------------------------------------------------
  double laneHeightScale() const { return laneHeightScale_; }
  const std::vector<Comment>& active() const { return active_; }    // oldest first, at most 40
  const std::vector<Comment>& pending() const { return pending_; }  // waiting banners, at most 8
  const std::map<QUuid, QSizeF>& surfaceSizes() const { return surfaceSizes_; }
  std::optional<double> lastAdvanceAt() const { return lastAdvanceAt_; }
  std::int64_t nextTintIndex() const { return nextTintIndex_; }

  // Whether the comment's run still shows on a surface of that size; a comment leaves a wide
  // surface sooner than it finishes for a taller one.
  bool isVisibleOnSurface(const AudienceActiveComment& comment, QSizeF surfaceSize) const;

  // --- Operations ---------------------------------------------------------------------------
  // Offers one comment; it is dropped without a trace when comments are off, when nothing is
  // left of it after trimming, or when screening rejects it.
  void receive(const QString& text);
  // One surface's tick. Progress runs at 0.3 per second of wall-clock time, at most 0.03 per
  // tick and shared by all surfaces; a surface of no width is ignored.
  void advance(const QUuid& surfaceID, QSizeF size);
  // A surface that goes away forgets its size, so comments no longer wait to finish on it (nor
  // hold back the next banner).
  void removeSurface(const QUuid& surfaceID);

 private:
  int chooseSlot();
  double tallestRatio() const;
  double runEnd(const AudienceActiveComment& comment, double ratio) const;
  bool isFinished(const AudienceActiveComment& comment, double ratio) const;
  bool allowsNextBanner(const AudienceActiveComment& comment, double ratio) const;
  void clear();
  void sendChange();
  void renderMasks(const Comment& comment);
  void storeMasks(const Comment& comment, AudienceCommentMasks masks);

  Defaults* defaults_;
  double laneHeightScale_;
  AudienceCommentFeedEnvironment environment_;
  bool commentsEnabled_ = true;
  AudienceCommentMode mode_ = AudienceCommentMode::overlay;
  std::vector<Comment> active_;
  std::vector<Comment> pending_;
  std::map<QUuid, QSizeF> surfaceSizes_;
  std::optional<double> lastAdvanceAt_;
  std::int64_t nextTintIndex_ = 0;
};

}  // namespace lumivane
