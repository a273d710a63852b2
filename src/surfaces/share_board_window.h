#pragma once

#include "platform/desktop/window_move.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumivane {

class SignField;
struct SignFieldObjects;

// The share window itself: a frameless top-level window that shows nothing but a board field
// filling it, so that a video-call program offering windows to share shows just the board. It
// has no title bar to drag: a left press anywhere moves it, and one near its border resizes it
// from that edge. Closing only hides it. Main thread only.
class ShareBoardWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kInitialSize{1280, 720};
  static constexpr QSize kMinimumSize{480, 270};

  explicit ShareBoardWindow(const SignFieldObjects& objects, QWidget* parent = nullptr);

  SignField& field() { return *field_; }

  // Keeps the window above ordinary windows. A shown window is shown again with its frame.
  void setFloating(bool floating);
  bool isFloating() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

  // The width : height ratio the window keeps; none lets it take any size. Setting a ratio keeps
  // the width and sets the height to match, unless that would not fit the available area of the
  // window's screen: then the window takes the largest size of the ratio that fits, and moves
  // to lie inside the area. Removing the ratio leaves the size alone.
  void setAspectRatio(std::optional<QSize> ratio);
  const std::optional<QSize>& aspectRatio() const { return aspectRatio_; }

  // Moves and resizes from presses anywhere in the window, also over the board and the native
  // windows laid over it.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Hands a left press at a global position, with the edges it grabs (none: a move), to the
  // window manager; false leaves the press to the board. Tests replace it.
  std::function<bool(QWindow& window, QPoint globalPress, Qt::Edges edges)> startMoveOrResize = startWindowMoveOrResize;

 signals:
  // The window was closed, by the program or by the user through the window manager.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Whether `watched` is this window's native window or one inside it.
  bool ownsWindow(const QObject* watched) const;

  SignField* field_ = nullptr;
  std::optional<QSize> aspectRatio_;
};

}  // namespace lumivane
