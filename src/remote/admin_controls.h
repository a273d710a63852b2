#pragma once

namespace lumivane {

class SignServer;

// The "Admin Controls" switch: whether the LAN remote's control entrance is open. The server
// holds it, read at start from "macLANRemoteEnabled" (on unless false is stored) and stored
// there by every change, so every place that shows or flips it reads the same value.
bool adminControlsEnabled(const SignServer& server);
// Opens or closes the control entrance, stores the switch, and lets the listener follow: it keeps
// listening while the audience entrance is still open.
void setAdminControls(SignServer& server, bool enabled);

}  // namespace lumivane
