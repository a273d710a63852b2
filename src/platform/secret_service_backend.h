#pragma once

#include "platform/secret_backend.h"

#include <memory>

namespace lumivane {

// The desktop keyring through the Secret Service (libsecret), with passwords of the schema
// "app.lumivane.Password" told apart by their attribute "key". It counts as available only when
// a session bus exists and the service answers it within a second, so a desktop without a
// keyring, or one whose keyring hangs while starting, costs at most that second once.
std::unique_ptr<SecretBackend> makeSecretServiceBackend();

}  // namespace lumivane
