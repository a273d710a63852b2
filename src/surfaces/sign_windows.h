#pragma once

#include "platform/observable_object.h"
#include "surfaces/surface_dependencies.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace lumivane {

// The display-surface manager: it will show the board full screen on the displays chosen as
// Board Displays and behind the desktop icons on those chosen for the wallpaper, and lay the
// windows out anew when displays come and go. This build has no surface windows yet: the
// manager keeps its dependencies and its screen observer, and `reconcile` opens nothing.
// Main thread only.
class SignWindows : public ObservableObject {
  Q_OBJECT
 public:
  using ObservableObject::ObservableObject;

  const std::optional<SurfaceDependencies>& dependencies() const { return dependencies_; }
  // Replaces the objects the surface windows are built from.
  void setDependencies(const SurfaceDependencies& dependencies) { dependencies_ = dependencies; }

  // The observer of display changes; the launch task installs one and keeps it.
  QObject* screenObserver() const { return screenObserver_.get(); }
  void setScreenObserver(std::unique_ptr<QObject> observer) { screenObserver_ = std::move(observer); }

  // Lays the surface windows out for the current displays (none exist in this build).
  void reconcile();
  // Display parameters changed: reconcile in a later turn of the event loop.
  void scheduleReconcile();
  int reconcileCount() const { return reconcileCount_; }

 private:
  std::optional<SurfaceDependencies> dependencies_;
  std::unique_ptr<QObject> screenObserver_;
  int reconcileCount_ = 0;
};

}  // namespace lumivane
