/*
 * Checks which Host header values count as this machine when it listens on port 7878.
 */
#include "remote/http/lan_host_check.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LANHostCheckTest, AcceptsOnlyNamesOfThisMachine) {
  const LocalHostNames names{QStringLiteral("studio"),
                             {QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("fe80::1"))},
                             {}};
  const struct {
    const char* host;
    bool accepted;
  } cases[] = {
      {"studio.local:7878", true},
      {"STUDIO.local", true},
      {"studio:7878", true},
      {"studio.local.:7878", true},
      {"localhost:7878", true},
      {"127.0.0.1:7878", true},
      {"[::1]:7878", true},
      {"[::1]", true},
      {"192.168.1.20:7878", true},
      {"[fe80::1]:7878", true},
      {"studio.local:8080", false},
      {"studio.local:", false},
      {"evil.example:7878", false},
      {"studio.local.evil.example:7878", false},
      {"192.168.1.21:7878", false},
      {"::1", false},
      {"[::1", false},
      {"", false},
  };
  // The port may be left out, but after a colon it has to be 7878, so "studio.local:" fails. An
  // IPv6 address needs both brackets.
  for (const auto& c : cases) {
    EXPECT_EQ(isHostOfThisMachine(QString::fromUtf8(c.host), 7878, names), c.accepted) << c.host;
  }
}

}  // namespace
}  // namespace lumivane
