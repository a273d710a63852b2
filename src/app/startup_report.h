#pragma once

namespace lumivane {

class DanmakuBoardWidget;

// For the start-up benchmark: with LUMIVANE_REPORT_FIRST_FRAME set, prints the monotonic time
// (CLOCK_MONOTONIC seconds) at which `board` draws its first frame once launching has finished,
// as "lumivane: first board frame at <seconds>". Does nothing otherwise.
void reportFirstBoardFrameIfAsked(DanmakuBoardWidget& board);

}  // namespace lumivane
