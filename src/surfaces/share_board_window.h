#pragma once

#include <QSize>
#include <QWidget>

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

  // Moves and resizes from presses over the board, whose native window lets input through to
  // this one.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The window was closed, by the program or by the user through the window manager.
  void closed();
  // The window moved or changed size.
  void frameChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  SignField* field_ = nullptr;
  std::optional<QSize> aspectRatio_;
};

}  // namespace lumivane
