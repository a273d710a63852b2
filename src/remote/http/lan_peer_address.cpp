#include "remote/http/lan_peer_address.h"

#include <array>
#include <utility>

namespace lumivane {
namespace {

bool isLANIPv4(quint32 address) {
  // (network, prefix length)
  static constexpr std::array<std::pair<quint32, int>, 6> kRanges{{
      {0x7F000000u, 8},   // 127/8 loopback
      {0x0A000000u, 8},   // 10/8
      {0xAC100000u, 12},  // 172.16/12
      {0xC0A80000u, 16},  // 192.168/16
      {0x64400000u, 10},  // 100.64/10, shared address space
      {0xA9FE0000u, 16},  // 169.254/16, link-local
  }};
  for (const auto& [network, prefix] : kRanges) {
    const quint32 mask = ~quint32{0} << (32 - prefix);
    if ((address & mask) == network) return true;
  }
  return false;
}

}  // namespace

bool isLANPeerAddress(const QHostAddress& peer, const QList<IPv6Network>& ownNetworks) {
  bool isIPv4 = false;
  const quint32 v4 = peer.toIPv4Address(&isIPv4);  // also unwraps ::ffff:a.b.c.d
  if (isIPv4) return isLANIPv4(v4);
  if (peer.protocol() != QAbstractSocket::IPv6Protocol) return false;
  const Q_IPV6ADDR v6 = peer.toIPv6Address();
  if (peer.isLoopback()) return true;                        // ::1
  if ((v6[0] & 0xFE) == 0xFC) return true;                   // fc00::/7, unique-local
  if (v6[0] == 0xFE && (v6[1] & 0xC0) == 0x80) return true;  // fe80::/10, link-local
  // A wider prefix (a provider's /48, a misconfigured /0) would let in far more than one link.
  constexpr int kWidestLink = 64;
  for (const auto& [network, prefixLength] : ownNetworks) {
    if (network.protocol() == QAbstractSocket::IPv6Protocol && prefixLength >= kWidestLink &&
        peer.isInSubnet(network, prefixLength)) {
      return true;
    }
  }
  return false;
}

}  // namespace lumivane
