#pragma once

#include <QString>

namespace lumivane {

// The port the LAN remote listens on.
inline constexpr int kLANRemotePort = 7878;

// The address phones on the same network use to reach the remote: "http://" + the host name
// with ".local" appended unless it already ends with it ("localhost" for an empty host name or
// "localhost" itself) + ":7878".
QString lanBaseURL(const QString& hostName);
// The same for this machine's host name.
QString lanBaseURL();

}  // namespace lumivane
