#pragma once

#include <QString>

namespace lumivane {

// The port the LAN remote listens on.
inline constexpr int kLANRemotePort = 7878;

// The address phones on the same network use to reach the remote: "http://" + the host name
// as it is when it ends with ".local", else its first label (the name without any domain part)
// with ".local" appended ("localhost" when that label is empty or "localhost") + ":7878".
QString lanBaseURL(const QString& hostName);
// The same for this machine's host name.
QString lanBaseURL();

}  // namespace lumivane
