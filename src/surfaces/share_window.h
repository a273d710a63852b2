#pragma once

#include "platform/observable_object.h"
#include "surfaces/surface_dependencies.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace lumivane {

class Defaults;
class ShareBoardWindow;
class WindowFrameMemory;

// The shape the share window keeps.
enum class ShareAspect { free, wide, standard, square };
QString rawValue(ShareAspect aspect);
std::optional<ShareAspect> shareAspectFromRaw(const QString& raw);
// Width : height; none for `free`, which takes any size.
std::optional<QSize> shareAspectRatio(ShareAspect aspect);

// The share window's owner: one window showing only the live board, to be picked as the shared
// window in a video call, floating above other windows or not, at a chosen aspect. The window is
// made on the first open and kept; closing it only hides it. Whether it is open, whether it
// floats and its aspect are written to disk together on every change; its frame is kept like any
// window's (WindowFrameMemory). Main thread only.
class ShareWindow : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kOpenKey = "macShareWindowOpen";
  static constexpr const char* kFloatingKey = "macShareWindowFloating";
  static constexpr const char* kAspectKey = "macShareWindowAspect";
  // The window's last frame, restored when the window is made.
  static constexpr const char* kFrameKey = "shareWindowFrame";

  // Closed, floating and wide unless the store says otherwise. Leaves "macShareWindowOpen" as
  // the previous run left it, so the launch can reopen the window.
  explicit ShareWindow(Defaults& defaults, QObject* parent = nullptr);
  ~ShareWindow() override;

  Defaults& defaults() const { return defaults_; }
  bool isOpen() const { return isOpen_; }
  bool isFloating() const { return isFloating_; }
  ShareAspect aspect() const { return aspect_; }
  // None before the first open.
  ShareBoardWindow* window() const { return window_.get(); }

  // The window a new share window opens beside: centred on the screen that holds it, inside
  // that screen's available area. The primary screen while there is none.
  void setPlacementAnchor(QWidget* anchor) { placementAnchor_ = anchor; }

  const std::optional<SurfaceDependencies>& dependencies() const { return dependencies_; }
  void setDependencies(const SurfaceDependencies& dependencies) { dependencies_ = dependencies; }

  // Shows the window, making it on first use, and stores that it is open. Without (complete)
  // dependencies there is no board to show: nothing is made, shown or stored.
  void open();
  // Stores that the window is closed, then closes it.
  void close();
  void setFloating(bool floating);
  void setAspect(ShareAspect aspect);
  // Applies the aspect to `target`, or to the share window when none is given; nothing without
  // either.
  void applyAspect(ShareBoardWindow* target = nullptr);
  // Writes the open flag, the floating flag and the aspect, in this order.
  void persist();

  // The stored open flag the previous run left.
  bool wasOpenAtLastQuit() const;

 private:
  std::unique_ptr<ShareBoardWindow> makeWindow(const SurfaceDependencies& dependencies);
  // The window closed, by any means: once it has, the share window is no longer open.
  void windowDidClose();
  void setIsOpen(bool open);

  Defaults& defaults_;
  bool isOpen_ = false;
  bool isFloating_ = true;
  ShareAspect aspect_ = ShareAspect::wide;
  std::unique_ptr<ShareBoardWindow> window_;
  // Goes before the window, storing the frame of a window still shown.
  std::unique_ptr<WindowFrameMemory> frameMemory_;
  std::optional<SurfaceDependencies> dependencies_;
  QPointer<QWidget> placementAnchor_;
};

}  // namespace lumivane
