#include "remote/http/lan_peer_address.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LANPeerAddressTest, ServesTheLocalNetworksAndNothingElse) {
  const struct {
    const char* address;
    bool served;
  } cases[] = {
      // loopback
      {"127.0.0.1", true},
      {"127.255.0.9", true},
      {"::1", true},
      // private IPv4, at both ends of each range and just outside
      {"10.0.0.0", true},
      {"10.255.255.255", true},
      {"11.0.0.1", false},
      {"9.255.255.255", false},
      {"172.16.0.1", true},
      {"172.31.255.255", true},
      {"172.15.255.255", false},
      {"172.32.0.0", false},
      {"192.168.0.1", true},
      {"192.168.255.255", true},
      {"192.169.0.1", false},
      {"192.167.255.255", false},
      // shared address space (carrier-grade NAT)
      {"100.64.0.0", true},
      {"100.127.255.255", true},
      {"100.63.255.255", false},
      {"100.128.0.0", false},
      // link-local
      {"169.254.10.20", true},
      {"169.253.255.255", false},
      {"fe80::1", true},
      {"fe80::1%eth0", true},
      {"febf::1", true},
      {"fec0::1", false},
      // IPv6 unique-local
      {"fc00::1", true},
      {"fd12:3456:789a::1", true},
      {"fe00::1", false},
      // IPv4-mapped IPv6 takes the IPv4 address's answer
      {"::ffff:192.168.1.5", true},
      {"::ffff:8.8.8.8", false},
      // public and special addresses
      {"8.8.8.8", false},
      {"203.0.113.5", false},
      {"0.0.0.0", false},
      {"255.255.255.255", false},
      {"2001:db8::1", false},
      {"2a00:1450:4001::1", false},
      {"::", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const QHostAddress address(QString::fromLatin1(c.address));
    ASSERT_FALSE(address.isNull());
    EXPECT_EQ(isLANPeerAddress(address), c.served);
  }
  EXPECT_FALSE(isLANPeerAddress(QHostAddress()));
}

TEST(LANPeerAddressTest, ServesGlobalIPv6PeersOnThisMachinesOwnLinks) {
  const QList<IPv6Network> own = {
      {QHostAddress(QStringLiteral("2001:db8:1:2::10")), 64},
      // A provider's wide prefix is more than one link and admits nobody.
      {QHostAddress(QStringLiteral("2001:db8:aa::1")), 48},
      {QHostAddress(QStringLiteral("2001:db8:bb:1::7")), 128},
  };
  const struct {
    const char* address;
    bool served;
  } cases[] = {
      {"2001:db8:1:2::55", true},
      {"2001:db8:1:2:ffff:ffff:ffff:ffff", true},
      {"2001:db8:1:3::55", false},
      {"2001:db8:aa:1::2", false},
      {"2001:db8:bb:1::7", true},
      {"2001:db8:bb:1::8", false},
      // IPv4 peers keep their own rule, whatever the IPv6 networks.
      {"203.0.113.5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(isLANPeerAddress(QHostAddress(QString::fromLatin1(c.address)), own), c.served);
  }
}

}  // namespace
}  // namespace lumivane
