#pragma once

#include "remote/lan_connection_state.h"

#include <QString>

namespace lumivane {

class SignServer;

// What a windowless run says about its LAN remote: the remote is all a user can reach then, so
// each line states what the listener has actually done. Empty while it is still starting, since
// nothing is known yet.
QString windowlessRemoteReport(const LANConnectionState& state, const QString& baseURL);

// Prints the report for the server's state now and again whenever its line changes, on stderr,
// for as long as `server` lives.
void reportRemoteWithoutWindows(SignServer& server, const QString& baseURL);

}  // namespace lumivane
