#pragma once

#include "board_view/board_widget.h"
#include "render/board/board_configuration.h"
#include "render/live/live_board.h"

#include <memory>
#include <optional>

namespace lumivane {

// A board as a widget: a hosted view with the live board that draws into it. Hand it each new
// configuration; it applies only what changed, runs while something moves and otherwise draws
// once per change. It re-applies the configuration by itself when it is laid out again or its
// drawable changes size.
//
// The live board exists while the widget has a GL context; a configuration handed over before
// is kept and applied as soon as there is one. Main thread only.
class BoardView : public BoardWidget {
  Q_OBJECT
 public:
  explicit BoardView(QWidget* parent = nullptr);
  ~BoardView() override;

  // Takes the rendering scale, stores the configuration and applies it. `forDraw` when the
  // caller is drawing a frame right now (inside beforeDraw): then no further draw is asked for.
  void setConfiguration(BoardConfiguration configuration, bool forDraw = false);
  const std::optional<BoardConfiguration>& configuration() const { return configuration_; }

  // Null while the widget has no GL context.
  LiveBoard* liveBoard() { return board_.get(); }
  const LiveBoard* liveBoard() const { return board_.get(); }

 protected:
  void deviceDidChange(const std::shared_ptr<gpu::GLDevice>& device) override;
  BoardFrameOutcome drawBoardFrame() override;
  bool redrawBoardFrame() override;
  void drawableSizeChanged(QSize drawablePixels) override;

 private:
  void applyStoredConfiguration(bool forDraw = false);

  std::optional<BoardConfiguration> configuration_;
  std::unique_ptr<LiveBoard> board_;
};

}  // namespace lumivane
