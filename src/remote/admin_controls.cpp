#include "remote/admin_controls.h"

#include "platform/defaults.h"
#include "remote/sign_server.h"

namespace lumivane {

namespace {

QString switchKey() { return QString::fromLatin1(SignServer::kAdministratorEnabledKey); }

}  // namespace

bool adminControlsEnabled(const SignServer& server) { return server.administratorEnabled(); }

void setAdminControls(SignServer& server, bool enabled) {
  server.setAdministratorEnabled(enabled);
  // Stored before the listener is asked to follow, so a listener never runs ahead of the setting.
  server.defaults().set(switchKey(), enabled);
  server.refreshListening();
}

}  // namespace lumivane
