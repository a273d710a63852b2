#include "remote/sign_server.h"

#include "platform/defaults.h"

namespace lumivane {

SignServer::SignServer(Defaults& defaults, QObject* parent)
    : ObservableObject(parent),
      defaults_(defaults),
      administratorEnabled_(defaults.boolean(QString::fromLatin1(kAdministratorEnabledKey)).value_or(true)) {}

void SignServer::setAudienceEnabled(bool enabled) {
  emit willChange();
  audienceEnabled_ = enabled;
  emit didChange();
}

void SignServer::setAdministratorEnabled(bool enabled) {
  emit willChange();
  administratorEnabled_ = enabled;
  emit didChange();
}

void SignServer::refreshListening() {
  // No listener exists in this build, so there is nothing to start or stop.
}

}  // namespace lumivane
