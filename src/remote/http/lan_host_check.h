#pragma once

#include "remote/http/lan_peer_address.h"

#include <QHostAddress>
#include <QList>
#include <QString>

namespace lumivane {

// The names under which this machine is reached on the LAN, and the networks it is on.
struct LocalHostNames {
  QString hostName;               // without ".local"
  QList<QHostAddress> addresses;  // of every interface
  // The global IPv6 networks of every interface that is up and not a tunnel (an address handed
  // out alone, as DHCPv6 does, comes as a /128 and admits no neighbour).
  QList<IPv6Network> ipv6Networks;

  // This machine's, as the system reports them now.
  static LocalHostNames current();
};

// Whether a request's Host header names this machine: its host name or its first label, with or
// without ".local",
// "localhost", 127.0.0.1, [::1] or an interface address, followed by ":" and `port` or by no
// port. Anything else (a missing header included) is a page elsewhere reaching the sign
// through a name that merely resolves here (DNS rebinding), and is refused.
bool isHostOfThisMachine(const QString& hostHeader, quint16 port, const LocalHostNames& names);

}  // namespace lumivane
