#pragma once

#include "platform/observable_object.h"
#include "surfaces/connected_display.h"
#include "surfaces/overlay_surface.h"
#include "surfaces/overlay_surface_window.h"
#include "surfaces/surface_dependencies.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

class Defaults;
class WindowSystemEffects;

// What the comment overlay asks of the desktop; tests replace each part.
struct CommentOverlayEnvironment {
  std::function<std::vector<ConnectedDisplay>()> connectedDisplays = &lumivane::connectedDisplays;
  // None: the desktop's own (`WindowSystemEffects::shared()`).
  WindowSystemEffects* effects = nullptr;
  OverlayWindowFactory makeWindow = &makeBoardOverlayWindow;
  std::function<double()> mediaClock;  // none: the monotonic media clock
};

// The comment overlay: while switched on, audience comments fly across every display in a
// transparent, click-through window above all others, one per display and keyed by display
// number. Windows follow the switch and the connected displays; a display that stays connected
// keeps its window untouched. Translucent windows need a compositing manager: without one the
// overlay opens no window and says why, and it follows the compositing manager as it comes and
// goes, closing its windows when it stops and opening them again when one starts. Nothing opens
// before the launch task attaches the shared objects. Published: `enabled` and
// `unavailableReason`. Main thread only.
class CommentOverlay : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kEnabledKey = "macCommentOverlayEnabled";

  using Environment = CommentOverlayEnvironment;

  // Reads the switch (absent: off); opens nothing.
  explicit CommentOverlay(Defaults& defaults, Environment environment = {}, QObject* parent = nullptr);
  ~CommentOverlay() override;

  bool enabled() const { return enabled_; }
  // Stores the switch and brings the windows in line with it.
  void setEnabled(bool enabled);
  // Why the overlay shows nothing although it is on and attached; empty otherwise.
  const QString& unavailableReason() const { return unavailableReason_; }

  const std::optional<CommentOverlayDependencies>& dependencies() const { return dependencies_; }
  // Replaces the objects the overlay windows are built from; windows open at the next sync.
  void setDependencies(const CommentOverlayDependencies& dependencies) { dependencies_ = dependencies; }

  QObject* screenObserver() const { return screenObserver_.get(); }
  void setScreenObserver(std::unique_ptr<QObject> observer) { screenObserver_ = std::move(observer); }

  // The live surfaces by display number.
  const std::map<std::uint32_t, std::unique_ptr<OverlaySurface>>& surfaces() const { return surfaces_; }

  // Closes the windows no longer wanted (switched off, display gone, no compositing manager) and
  // opens one, in screen order, on every connected display that has none.
  void sync();
  // Display parameters changed: sync in a later turn of the event loop.
  void scheduleSync();

 private:
  void setUnavailableReason(const QString& reason);

  Defaults& defaults_;
  Environment environment_;
  bool enabled_ = false;
  QString unavailableReason_;
  std::map<std::uint32_t, std::unique_ptr<OverlaySurface>> surfaces_;
  std::unique_ptr<QObject> screenObserver_;
  std::optional<CommentOverlayDependencies> dependencies_;
  // Last, so that it goes first and never calls into a half-destroyed overlay.
  std::unique_ptr<QObject> compositingWatch_;
};

}  // namespace lumivane
