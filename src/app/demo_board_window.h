#pragma once

#include "render/danmaku_board_configuration.h"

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

  // The board configuration of the sign as it is now.
  static DanmakuBoardConfiguration boardConfiguration(const DanmakuModel& model);

  // Null where the window system has no OpenGL widgets.
  DanmakuBoardView* board() { return board_; }

 private:
  void rebuildConfiguration();

  DanmakuModel& model_;
  DanmakuBoardView* board_ = nullptr;
  QLabel* textFallback_ = nullptr;
};

}  // namespace lumivane
