/*
 * Shows the model's message in a window, on a drawn board where that is supported and in a centred
 * label otherwise. The constructor creates one of the two, and the same rebuild step fills it at
 * the start and after each didChange signal.
 */
#include "app/demo_board_window.h"

#include "model/sign/danmaku_model.h"
#include "ui/window/danmaku_board_configuration_from_model.h"
#include "ui/window/danmaku_board_view.h"

#include <QLabel>

namespace lumivane {
namespace {

// The window's board: the classic look at the sign's own pitch and text size, at 60 frames
// per second while something on it moves.
const DanmakuBoardSurfaceInputs kSurface{
    .materialStyle = LEDMaterialStyle::classic,
    .ledPitch = std::nullopt,
    .textScale = std::nullopt,
    .liveShaderClock = true,
    .ambientFrameInterval = 1.0 / 60,
};

}  // namespace

// The window keeps only a reference to `model`, so the model must stay alive for as long as the
// window can rebuild.
DemoBoardWindow::DemoBoardWindow(DanmakuModel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  setWindowTitle(QStringLiteral("Lumivane"));
  setMinimumSize(880, 500);
  setStyleSheet(QStringLiteral("QMainWindow, QLabel { background: black; color: white; }"));
  // The widget not chosen stays null, and rebuildConfiguration() tests for that.
  if (DanmakuBoardWidget::isSupported()) {
    board_ = new DanmakuBoardView(this);
    setCentralWidget(board_);
  } else {
    textFallback_ = new QLabel(this);
    textFallback_->setAlignment(Qt::AlignCenter);
    setCentralWidget(textFallback_);
  }
  connect(&model_, &DanmakuModel::didChange, this, &DemoBoardWindow::rebuildConfiguration);
  // The signal reports later changes only; this call shows the current message.
  rebuildConfiguration();
}

void DemoBoardWindow::rebuildConfiguration() {
  if (board_) {
    board_->setConfiguration(danmakuBoardConfigurationFromModel(model_, kSurface, currentBoardTimestampSeconds()));
  }
  if (textFallback_) textFallback_->setText(model_.message());
}

}  // namespace lumivane
