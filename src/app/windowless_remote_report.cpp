#include "app/windowless_remote_report.h"

#include "remote/sign_server.h"

#include <cstdio>
#include <memory>

namespace lumivane {

QString windowlessRemoteReport(const LANConnectionState& state, const QString& baseURL) {
  switch (state.kind) {
    case LANConnectionState::Kind::starting:
      return {};
    case LANConnectionState::Kind::ready:
      return QStringLiteral("lumivane: the LAN remote is served at %1").arg(baseURL);
    case LANConnectionState::Kind::unavailable:
      return state.reason.isEmpty() ? QStringLiteral("lumivane: the LAN remote could not start")
                                    : QStringLiteral("lumivane: the LAN remote could not start: %1").arg(state.reason);
    case LANConnectionState::Kind::off:
      break;
  }
  return QStringLiteral("lumivane: the LAN remote is off");
}

void reportRemoteWithoutWindows(SignServer& server, const QString& baseURL) {
  auto last = std::make_shared<QString>();
  auto report = [&server, baseURL, last] {
    const QString line = windowlessRemoteReport(server.connectionState(), baseURL);
    if (line.isEmpty() || line == *last) return;
    *last = line;
    std::fprintf(stderr, "%s\n", qPrintable(line));
  };
  QObject::connect(&server, &ObservableObject::didChange, &server, report);
  report();
}

}  // namespace lumivane
