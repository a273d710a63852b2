#pragma once

namespace lumivane {

class SignServer;

// The "Admin Controls" switch: whether the LAN remote's control entrance is open. It lives in
// the server's settings under "macLANRemoteEnabled" (on unless false is stored), so every place
// that shows or flips it reads the same value.
bool adminControlsEnabled(const SignServer& server);
// Stores the switch, opens or closes the control entrance and lets the listener follow: it keeps
// listening while the audience entrance is still open.
void setAdminControls(SignServer& server, bool enabled);

}  // namespace lumivane
