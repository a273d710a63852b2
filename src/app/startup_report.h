#pragma once

namespace lumivane {

class BoardWidget;

// For the start-up benchmark: with LUMIVANE_REPORT_FIRST_FRAME set, prints the monotonic time
// (CLOCK_MONOTONIC seconds) at which the first frame `board` draws once launching has finished
// is swapped into its window, as "lumivane: first board frame at <seconds>". Does nothing
// otherwise.
void reportFirstBoardFrameIfAsked(BoardWidget& board);

}  // namespace lumivane
