#pragma once

#include <QHostAddress>

namespace lumivane {

// Whether a client at `peer` is on a network the LAN remote is meant for: loopback, the private
// IPv4 ranges (10/8, 172.16/12, 192.168/16), the shared address space of carrier-grade NAT
// (100.64/10), IPv4 and IPv6 link-local, and IPv6 unique-local (fc00::/7) addresses, also in
// their IPv4-mapped IPv6 form. Any other address, a public one above all, is refused before
// its request is looked at: on a machine with a public address the sign would otherwise answer
// the whole internet.
bool isLANPeerAddress(const QHostAddress& peer);

}  // namespace lumivane
