#pragma once

class QWidget;

namespace lumivane {

// Makes a top-level widget, before it is first shown, a desktop-wallpaper window. Qt's window
// flags make it frameless, bottom-most, left out of the taskbar and closed to the pointer and
// the keyboard. On X11 the window's native handle is made at once (without showing it) and
// given the EWMH hints no flag expresses: the desktop window type, sticky, skipped by the
// taskbar and the pager, below, on every workspace, and an empty input shape; they are written
// again each time the window is about to be mapped, after Qt has written its own. Main thread only.
void applyDesktopWindowHints(QWidget& window);

// Makes a top-level widget, before it is first shown, a desktop overlay: translucent, frameless,
// above ordinary windows, left out of the taskbar and closed to the pointer and the keyboard;
// on X11 an override-redirect window (no window manager frame could take its clicks) with an
// empty input shape, and the notification window type, sticky, skipped by the taskbar and the
// pager, above, on every workspace, written again as for desktop windows. Main thread only.
void applyOverlayWindowHints(QWidget& window);

}  // namespace lumivane
