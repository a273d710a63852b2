#include "app/startup_report.h"

#include "board_view/board_widget.h"
#include "platform/gpu/submission_gate.h"

#include <QTimer>

#include <cstdio>
#include <ctime>

namespace lumivane {

void reportFirstBoardFrameIfAsked(BoardWidget& board) {
  if (qEnvironmentVariableIsEmpty("LUMIVANE_REPORT_FIRST_FRAME")) return;
  auto reported = std::make_shared<bool>(false);
  board.beforeDraw = [previous = board.beforeDraw, reported, &board] {
    if (previous) previous();
    if (*reported || !gpu::SubmissionGate::shared().isApplicationActive()) return;
    *reported = true;
    // The frame is drawn once this call returns; report in the next turn of the event loop.
    QTimer::singleShot(0, &board, [] {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::fprintf(stderr, "lumivane: first board frame at %.6f\n", now.tv_sec + now.tv_nsec / 1e9);
    });
  };
}

}  // namespace lumivane
