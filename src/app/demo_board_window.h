#pragma once

#include <QMainWindow>

class QLabel;

namespace lumivane {

class DanmakuBoardView;
class DanmakuModel;

// The developers' window until the main window exists: the sign's message on a live board,
// drawn as the main board field draws it and rebuilt whenever the sign changes. Where the
// window system has no OpenGL widgets (Qt's offscreen one) the message is shown as plain text.
class DemoBoardWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit DemoBoardWindow(DanmakuModel& model, QWidget* parent = nullptr);

  // Null where the window system has no OpenGL widgets.
  DanmakuBoardView* board() { return board_; }

 private:
  void rebuildConfiguration();

  DanmakuModel& model_;
  DanmakuBoardView* board_ = nullptr;
  QLabel* textFallback_ = nullptr;
};

}  // namespace lumivane
