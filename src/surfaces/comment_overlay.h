#pragma once

#include "platform/observable_object.h"
#include "surfaces/surface_dependencies.h"

#include <memory>
#include <optional>

namespace lumivane {

class Defaults;

// The comment overlay: transparent windows over the whole desktop, one per display, that will
// carry audience comments across the screen. This build has no overlay windows yet: the
// manager restores its switch and keeps its dependencies and screen observer, and `sync`
// opens nothing. Main thread only.
class CommentOverlay : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kEnabledKey = "macCommentOverlayEnabled";

  explicit CommentOverlay(Defaults& defaults, QObject* parent = nullptr);

  bool enabled() const { return enabled_; }

  const std::optional<CommentOverlayDependencies>& dependencies() const { return dependencies_; }
  void setDependencies(const CommentOverlayDependencies& dependencies) { dependencies_ = dependencies; }

  QObject* screenObserver() const { return screenObserver_.get(); }
  void setScreenObserver(std::unique_ptr<QObject> observer) { screenObserver_ = std::move(observer); }

  // Keeps one overlay window per display while enabled (none exist in this build).
  void sync();
  // Display parameters changed: sync in a later turn of the event loop.
  void scheduleSync();
  int syncCount() const { return syncCount_; }

 private:
  bool enabled_ = false;
  std::optional<CommentOverlayDependencies> dependencies_;
  std::unique_ptr<QObject> screenObserver_;
  int syncCount_ = 0;
};

}  // namespace lumivane
