#pragma once

namespace lumivane {

class SingleInstance;

// A launch that found another copy of the program running (`instance` could not become the
// primary): asks that copy to show its main window and returns the process's exit status, 0 once
// the copy has answered. When it cannot (it is stopped or hung, or the socket cannot be made),
// says why on stderr and, where there is a display, in a dialog, since a launch from the desktop
// shows no terminal.
int handOverToRunningCopy(SingleInstance& instance);

}  // namespace lumivane
