#include "app/startup_report.h"

#include "board_view/board_widget.h"
#include "platform/gpu/submission_gate.h"

#include <cstdio>
#include <ctime>
#include <memory>

namespace lumivane {

void reportFirstBoardFrameIfAsked(BoardWidget& board) {
  if (qEnvironmentVariableIsEmpty("LUMIVANE_REPORT_FIRST_FRAME")) return;
  enum class Stage { waiting, drawing, reported };
  auto stage = std::make_shared<Stage>(Stage::waiting);
  board.beforeDraw = [previous = board.beforeDraw, stage] {
    if (previous) previous();
    if (*stage == Stage::waiting && gpu::SubmissionGate::shared().isApplicationActive()) *stage = Stage::drawing;
  };
  // The frame is lit once the repaint that drew it has swapped it into the window.
  board.afterSwap = [previous = board.afterSwap, stage] {
    if (previous) previous();
    if (*stage != Stage::drawing) return;
    *stage = Stage::reported;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "lumivane: first board frame at %.6f\n", now.tv_sec + now.tv_nsec / 1e9);
  };
}

}  // namespace lumivane
