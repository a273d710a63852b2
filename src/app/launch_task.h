#pragma once

namespace lumivane {

class LumivaneApp;

// What happens each time the main window is shown: the move offer, the display-surface
// windows laid out for the current displays, the share window reopened when it was open at the
// last quit, and the comment overlays; the surfaces and the overlays then follow display
// changes (one observer each, however often the window is shown). Under a test harness it does
// nothing. Main thread only.
void runLaunchTask(LumivaneApp& app);

}  // namespace lumivane
