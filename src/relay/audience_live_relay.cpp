#include "relay/audience_live_relay.h"

namespace lumivane {

AudienceLiveRelay::AudienceLiveRelay(Defaults& defaults, bool autoStart, QObject* parent)
    : ObservableObject(parent), defaults_(defaults) {
  // Nothing starts by itself: there is no room to restore until the relay service exists.
  (void)autoStart;
}

void AudienceLiveRelay::start() {
  if (requested_) return;
  emit willChange();
  requested_ = true;
  emit didChange();
}

void AudienceLiveRelay::end() {
  if (!requested_) return;
  emit willChange();
  requested_ = false;
  emit didChange();
}

}  // namespace lumivane
