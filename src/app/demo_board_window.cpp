#include "app/demo_board_window.h"

#include "model/look/danmaku_text_effect_parameters.h"
#include "model/sign/danmaku_model.h"
#include "ui/window/danmaku_board_view.h"

#include <QLabel>

namespace lumivane {
namespace {

// The board field's frame rate while something on the board moves.
constexpr double kBoardFrameIntervalSeconds = 1.0 / 60;

}  // namespace

DemoBoardWindow::DemoBoardWindow(DanmakuModel& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  setWindowTitle(QStringLiteral("Lumivane"));
  setMinimumSize(880, 500);
  setStyleSheet(QStringLiteral("QMainWindow, QLabel { background: black; color: white; }"));
  if (DanmakuBoardWidget::isSupported()) {
    board_ = new DanmakuBoardView(this);
    setCentralWidget(board_);
  } else {
    textFallback_ = new QLabel(this);
    textFallback_->setAlignment(Qt::AlignCenter);
    setCentralWidget(textFallback_);
  }
  connect(&model_, &DanmakuModel::didChange, this, &DemoBoardWindow::rebuildConfiguration);
  rebuildConfiguration();
}

DanmakuBoardConfiguration DemoBoardWindow::boardConfiguration(const DanmakuModel& model) {
  DanmakuBoardConfiguration configuration;
  configuration.liveShaderClock = true;
  configuration.ambientFrameInterval = kBoardFrameIntervalSeconds;
  configuration.message = model.message();
  const DanmakuColorMode& color = model.colorMode();
  configuration.isRainbow = color.kind == DanmakuColorMode::Kind::rainbow;
  const Float4 tint = color.tintVector();
  configuration.boardTint = {tint[0], tint[1], tint[2]};
  configuration.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  configuration.playbackMode = model.playbackMode();
  configuration.scrollAxis = model.scrollAxis();
  configuration.textScale = model.textScale();
  configuration.ledPitch = model.ledPitch();
  configuration.timestamp = currentBoardTimestampSeconds();
  configuration.isDisplayActive = model.isPlaying();
  const DanmakuTextEffect effect = model.textEffect();
  configuration.liveTextEffect = effect;
  configuration.textEffectNeedsClock = effect != DanmakuTextEffect::none;
  configuration.textEffectUniform = textEffectShaderParameters(false, effect, configuration.timestamp, color.rgb());
  return configuration;
}

void DemoBoardWindow::rebuildConfiguration() {
  if (board_) board_->setConfiguration(boardConfiguration(model_));
  if (textFallback_) textFallback_->setText(model_.message());
}

}  // namespace lumivane
