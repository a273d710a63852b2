#pragma once

#include "platform/observable_object.h"
#include "surfaces/surface_dependencies.h"

#include <QString>

#include <optional>

namespace lumivane {

class Defaults;

// The shape the share window keeps.
enum class ShareAspect { free, wide, standard, square };
QString rawValue(ShareAspect aspect);
std::optional<ShareAspect> shareAspectFromRaw(const QString& raw);

// The share window: a resizable window showing the board, to be captured by meeting and
// streaming programs. This build has no share window yet: the controller restores its stored
// floating flag and aspect and keeps its dependencies; `open` shows nothing and changes nothing.
// Main thread only.
class ShareWindow : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kOpenKey = "macShareWindowOpen";
  static constexpr const char* kFloatingKey = "macShareWindowFloating";
  static constexpr const char* kAspectKey = "macShareWindowAspect";

  // Closed, floating and wide unless the store says otherwise. Leaves "macShareWindowOpen" as
  // the previous run left it, so the launch can reopen the window.
  explicit ShareWindow(Defaults& defaults, QObject* parent = nullptr);

  Defaults& defaults() const { return defaults_; }
  bool isOpen() const { return isOpen_; }
  bool isFloating() const { return isFloating_; }
  ShareAspect aspect() const { return aspect_; }

  const std::optional<SurfaceDependencies>& dependencies() const { return dependencies_; }
  void setDependencies(const SurfaceDependencies& dependencies) { dependencies_ = dependencies; }

  // Will bring the share window to the front or create it; there is no window to show yet.
  void open();
  // The stored open flag the previous run left.
  bool wasOpenAtLastQuit() const;

 private:
  Defaults& defaults_;
  bool isOpen_ = false;
  bool isFloating_ = true;
  ShareAspect aspect_ = ShareAspect::wide;
  std::optional<SurfaceDependencies> dependencies_;
};

}  // namespace lumivane
