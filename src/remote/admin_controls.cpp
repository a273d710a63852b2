#include "remote/admin_controls.h"

#include "platform/defaults.h"
#include "remote/sign_server.h"

namespace lumivane {

namespace {

QString switchKey() { return QString::fromLatin1(SignServer::kAdministratorEnabledKey); }

}  // namespace

bool adminControlsEnabled(const SignServer& server) { return server.defaults().boolean(switchKey()).value_or(true); }

void setAdminControls(SignServer& server, bool enabled) {
  server.defaults().set(switchKey(), enabled);
  server.setAdministratorEnabled(enabled);
  server.refreshListening();
}

}  // namespace lumivane
