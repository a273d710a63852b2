#pragma once

#include <QHostAddress>
#include <QList>

#include <utility>

namespace lumivane {

// An IPv6 network one of this machine's interfaces is on: an address in it and the prefix length.
using IPv6Network = std::pair<QHostAddress, int>;

// Whether a client at `peer` is on a network the LAN remote is meant for: loopback, the private
// IPv4 ranges (10/8, 172.16/12, 192.168/16), the shared address space of carrier-grade NAT
// (100.64/10), IPv4 and IPv6 link-local, and IPv6 unique-local (fc00::/7) addresses, also in
// their IPv4-mapped IPv6 form; and any IPv6 address on one of `ownNetworks` that is a /64 or
// narrower (the size of one link): on an IPv6 home network every device has a global address
// from the router's /64, and a phone reaching this machine's global address speaks from its own.
// Any other address, a public one above all, is refused before its request is looked at: on a
// machine with a public address the sign would otherwise answer the whole internet.
bool isLANPeerAddress(const QHostAddress& peer, const QList<IPv6Network>& ownNetworks = {});

}  // namespace lumivane
