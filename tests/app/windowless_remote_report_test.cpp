#include "app/windowless_remote_report.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A windowless run must never claim more than the listener did: an address is given only once
// the socket is bound, and a failure says why.
TEST(WindowlessRemoteReportTest, EachListenerStateGivesTheLineThatIsTrueOfIt) {
  const QString url = QStringLiteral("http://studio.local:7878");
  const struct {
    LANConnectionState state;
    QString line;
  } cases[] = {
      {{LANConnectionState::Kind::starting, {}}, QString()},
      {{LANConnectionState::Kind::ready, {}},
       QStringLiteral("lumivane: the LAN remote is served at http://studio.local:7878")},
      {{LANConnectionState::Kind::unavailable, QStringLiteral("The address is already in use.")},
       QStringLiteral("lumivane: the LAN remote could not start: The address is already in use.")},
      {{LANConnectionState::Kind::unavailable, {}}, QStringLiteral("lumivane: the LAN remote could not start")},
      {LANConnectionState::off(), QStringLiteral("lumivane: the LAN remote is off")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state.kind));
    EXPECT_EQ(windowlessRemoteReport(c.state, url), c.line);
  }
}

}  // namespace
}  // namespace lumivane
