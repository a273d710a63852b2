#pragma once

#include "model/board/grid_layout.h"
#include "shell/app_objects.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QShortcut;
class QUndoStack;
class QWindow;

namespace lumivane {

class BoardToolbar;
class GlassBackdrops;
class FloatingColumn;
class GlassPanel;
class InspectorNavigation;
class SignField;

// The main window: the live board fills it, the library and the inspector float over its
// leading and trailing edges, and the toolbar carries the board toolbar. Small panels on the
// board say that playback is paused, finish an in-place edit and lead back from an overlay or
// a full-board QR code to the message. Space pauses and resumes while no edit is open and no
// control reached by the keyboard takes the key; Escape leaves presentation mode, in which the
// window shows the board and the paused badge alone.
//
// The window keeps no sign data: it reads and changes the shared objects and rebuilds what it
// shows whenever one of them announces a change. Main thread only.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(AppObjects objects, QWidget* parent = nullptr);
  ~MainWindow() override;

  SignField* signField() const { return field_; }
  BoardToolbar* boardToolbar() const { return toolbar_; }
  // The window's undo manager.
  QUndoStack* undoStack() const { return undoStack_; }

  // The grid the board shows at the field's current size.
  GridLayout boardGrid() const;

  // Space: pauses or resumes every board and announces "Paused" or "Resumed".
  void togglePause();
  // Takes the QR code and the overlay off the board, so that the message shows.
  void backToMessage();
  // Opens an in-place edit of the message, without a point on the board.
  void editMessage();
  // The saved-board toggle's binding.
  bool isBoardSaved() const;
  void setBoardSaved(bool saved);
  // Shows the inspector on the Clock & QR pane's QR Code page, also when it was hidden.
  void showQRSettings();

  // Posts an accessibility announcement on this window.
  std::function<void(const QString& text)> announce;

  // The panels over the board, present only while their conditions hold.
  QWidget* pausedBadge() const;
  QWidget* donePanel() const;
  QPushButton* doneButton() const { return doneButton_; }
  QWidget* contentBar() const;
  QLabel* contentTitle() const { return contentTitle_; }
  QPushButton* backToMessageButton() const { return backToMessageButton_; }
  FloatingColumn* libraryColumn() const { return libraryColumn_; }
  FloatingColumn* inspectorColumn() const { return inspectorColumn_; }
  // The inspector column's navigation while the column is present; none otherwise.
  InspectorNavigation* inspectorNavigation() const;
  QShortcut* spaceShortcut() const { return spaceShortcut_; }
  QShortcut* escapeShortcut() const { return escapeShortcut_; }

 signals:
  // The window has been shown; the application runs its launch task on it.
  void shown();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void buildOverlays();
  // What the inspector shows for the chosen pane and page, built afresh on every call.
  QWidget* inspectorContent();
  // The board field follows the application's accessibility switches.
  void applyAccessibility();
  // Reads every shared object again and shows, hides and places what depends on them.
  void refresh();
  void placeOverlays();
  // Tells the field how far in the column over its left edge reaches.
  void coverField();
  // Puts the panels back over the board's native windows, which rise when shown or raised.
  void raiseOverlays();
  void scheduleRaiseOverlays();
  void setActive(bool visibleAndNotMinimised);
  // The smallest size is 880 × 500, or less on a screen too small to hold that (a small monitor,
  // a large scale), so the window fits its screen; it follows the window's screen.
  void fitMinimumSizeToScreen();
  void watchScreen();

  AppObjects objects_;
  QUndoStack* undoStack_ = nullptr;
  SignField* field_ = nullptr;
  BoardToolbar* toolbar_ = nullptr;
  GlassPanel* pausedBadge_ = nullptr;
  GlassPanel* donePanel_ = nullptr;
  QPushButton* doneButton_ = nullptr;
  GlassPanel* contentBar_ = nullptr;
  QLabel* contentTitle_ = nullptr;
  QPushButton* backToMessageButton_ = nullptr;
  FloatingColumn* libraryColumn_ = nullptr;
  FloatingColumn* inspectorColumn_ = nullptr;
  // Presentation mode as the last refresh saw it: the columns animate only when it stays.
  std::optional<bool> wasPresenting_;
  QShortcut* spaceShortcut_ = nullptr;
  QShortcut* escapeShortcut_ = nullptr;
  bool raiseQueued_ = false;
  bool raisingOverlays_ = false;
  QPointer<QWindow> watchedWindow_;
  QMetaObject::Connection screenGeometryWatch_;
  GlassBackdrops* backdrops_ = nullptr;
};

}  // namespace lumivane
