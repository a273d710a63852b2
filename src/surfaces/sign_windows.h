#pragma once

#include "platform/observable_object.h"
#include "surfaces/connected_display.h"
#include "surfaces/designated_display.h"
#include "surfaces/display_role.h"
#include "surfaces/surface_dependencies.h"
#include "surfaces/surface_window.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace lumivane {

class BoardDisplayPresentation;
class Defaults;
class WindowSystemEffects;

// What the display-surface manager asks of the desktop; tests replace each part.
struct SignWindowsEnvironment {
  std::function<std::vector<ConnectedDisplay>()> connectedDisplays = &lumivane::connectedDisplays;
  // None: the desktop's own (`WindowSystemEffects::shared()`).
  WindowSystemEffects* effects = nullptr;
  SurfaceWindowFactory makeWindow = &makeSurfaceWindow;
};

// The display-surface manager: shows the board behind the desktop icons on the displays chosen
// for the wallpaper and full screen on those chosen as Board Displays, and lays the windows out
// anew when displays come and go. Roles are remembered by display number with the display's
// name, so an unplugged display keeps its role and gets its window back when it returns. A
// window closed by anything else (its close button, the window manager) turns its display off.
// Published: the two designation sets and the rows of the display lists. Main thread only.
class SignWindows : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kWallpaperDisplaysKey = "macWallpaperDisplays";
  static constexpr const char* kSignDisplaysKey = "macSignDisplays";

  // One row of the display lists: a connected display, or a designated one that is not.
  struct ScreenRow {
    std::uint32_t id = 0;
    QString name;
    bool present = false;

    bool operator==(const ScreenRow&) const = default;
  };

  using Environment = SignWindowsEnvironment;

  // Reads the stored designations (a display in both lists is a Board Display); opens no window
  // and stores nothing.
  explicit SignWindows(Defaults& defaults, Environment environment = {}, QObject* parent = nullptr);
  ~SignWindows() override;

  const std::set<std::uint32_t>& wallpaperIDs() const { return wallpaperIDs_; }
  const std::set<std::uint32_t>& dedicatedIDs() const { return dedicatedIDs_; }
  // Empty until the first layout pass.
  const std::vector<ScreenRow>& screenRows() const { return screenRows_; }
  DisplayRole role(std::uint32_t display) const { return displayRoleFor(display, wallpaperIDs_, dedicatedIDs_); }

  // The open windows by display number.
  const std::map<std::uint32_t, std::unique_ptr<QWidget>>& wallpaperWindows() const { return wallpapers_; }
  const std::map<std::uint32_t, std::unique_ptr<QWidget>>& boardDisplayWindows() const { return dedicateds_; }
  const BoardDisplayPresentation& presentation() const { return *presentation_; }

  const std::optional<SurfaceDependencies>& dependencies() const { return dependencies_; }
  // Replaces the objects the surface windows are built from; windows open at the next pass.
  void setDependencies(const SurfaceDependencies& dependencies) { dependencies_ = dependencies; }

  // The observer of display changes; the launch task installs one and keeps it.
  QObject* screenObserver() const { return screenObserver_.get(); }
  void setScreenObserver(std::unique_ptr<QObject> observer) { screenObserver_ = std::move(observer); }

  // Gives one display a role, saves and lays out; the sign stops when the last Board Display
  // designation goes.
  void setRole(DisplayRole role, std::uint32_t display);
  // Wallpaper, or off when the display is wallpaper already.
  void toggleWallpaper(std::uint32_t display);
  // Board Display, or off when the display is one already.
  void toggleBoardDisplay(std::uint32_t display);

  // The layout pass: closes the windows no longer wanted, opens the missing ones on connected
  // displays (wallpaper before Board Display, displays in screen order), applies or undoes the
  // Board Display presentation and rebuilds the rows. An existing window is never moved or
  // resized.
  void reconcile();
  // Display parameters changed: a layout pass in a later turn of the event loop.
  void scheduleReconcile();

  // Stores both designation sets.
  void save();
  // One record per number, named as last seen (empty when never seen), in ascending order.
  std::vector<DesignatedDisplay> designatedDisplays(const std::set<std::uint32_t>& displays) const;
  // Undoes the Board Display presentation without closing any window; the next layout pass that
  // finds a Board Display window applies it again.
  void restoreDesktopControls();

 private:
  std::set<std::uint32_t> loadDisplays(const char* key);
  void storeDisplays(const std::set<std::uint32_t>& displays, const char* key);
  void openWindows(const std::vector<ConnectedDisplay>& displays);
  std::unique_ptr<QWidget> makeWindow(const ConnectedDisplay& display, DisplayRole role);
  // A surface window of `role` on `display` was closed by someone else than the manager.
  void surfaceWindowClosed(DisplayRole role, std::uint32_t display, const QWidget& window);
  void rebuildScreenRows(const std::vector<ConnectedDisplay>& displays);
  void endBoardDisplays();
  void signOff();

  Defaults& defaults_;
  Environment environment_;
  std::set<std::uint32_t> wallpaperIDs_;
  std::set<std::uint32_t> dedicatedIDs_;
  std::vector<ScreenRow> screenRows_;
  std::map<std::uint32_t, std::unique_ptr<QWidget>> wallpapers_;
  std::map<std::uint32_t, std::unique_ptr<QWidget>> dedicateds_;
  std::map<std::uint32_t, QString> rememberedNames_;
  std::unique_ptr<BoardDisplayPresentation> presentation_;
  std::unique_ptr<QObject> screenObserver_;
  std::optional<SurfaceDependencies> dependencies_;
};

}  // namespace lumivane
