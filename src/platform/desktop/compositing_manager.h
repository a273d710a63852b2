#pragma once

namespace lumivane {

// Whether a compositing manager blends translucent windows over what lies beneath them. On X11
// one owns the "_NET_WM_CM_S<screen>" selection of the application's screen; a Wayland
// compositor always does; other window systems (Qt's offscreen one) have none. Asked anew on each
// call: a compositor may start or stop while the application runs. Main thread only.
bool compositingManagerRunning();

}  // namespace lumivane
