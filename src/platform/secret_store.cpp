#include "platform/secret_store.h"

#include "platform/defaults.h"
#include "platform/keyring_writer.h"
#include "platform/log.h"
#include "platform/secret_service_backend.h"

#include <QtGlobal>

#include <utility>

namespace lumivane {
namespace {

// What the keyring's own window calls the item.
QString keyringLabel(const QString& key) {
  if (key == QLatin1String("lanRemotePassword")) return QStringLiteral("Lumivane LAN remote password");
  return QStringLiteral("Lumivane password (%1)").arg(key);
}

std::optional<QString> nonEmpty(std::optional<QString> value) {
  if (value && value->isEmpty()) return std::nullopt;
  return value;
}

std::unique_ptr<SecretBackend> keyringUnlessSettingsFileAsked() {
  if (qEnvironmentVariable(kSecretStoreEnvironmentVariable) == QLatin1String("file")) return nullptr;
  return makeSecretServiceBackend();
}

}  // namespace

SecretStore::SecretStore(Defaults& defaults) : SecretStore(defaults, keyringUnlessSettingsFileAsked()) {}

SecretStore::SecretStore(Defaults& defaults, std::unique_ptr<SecretBackend> keyring)
    : defaults_(defaults), keyring_(std::move(keyring)) {}

SecretStore::~SecretStore() = default;

std::optional<QString> SecretStore::password(const QString& key) { return readPassword(key).value; }

SecretLookup SecretStore::readPassword(const QString& key) {
  SecretBackend* store = keyring();
  if (!store) return {.value = settingsPassword(key)};
  if (const auto cached = cache_.find(key); cached != cache_.end()) return {.value = cached->second};
  return readKeyring(*store, key);
}

void SecretStore::setPassword(const QString& key, const QString& value) {
  SecretBackend* store = keyring();
  if (!store) {
    setSettingsPassword(key, value);
    return;
  }
  cache_[key] = nonEmpty(value);
  if (!writer_) {
    writer_ = std::make_unique<KeyringWriter>(*store, [this](const QString& written, const QString& text, bool done) {
      keyringWritten(written, text, done);
    });
  }
  writer_->write(key, keyringLabel(key), value);
}

void SecretStore::waitForWrites() {
  if (writer_) writer_->waitForWrites();
}

void SecretStore::keyringWritten(const QString& key, const QString& value, bool done) {
  if (done) {
    if (defaults_.containsStoredValue(key)) defaults_.remove(key);
    return;
  }
  // Kept in the settings file rather than lost; the next launch's first read moves it into the
  // keyring. A removal the keyring refused is kept as an empty string, which that read carries
  // out, so the old password does not come back.
  qCWarning(lcSecrets, "The desktop keyring did not take the password under \"%s\"; it is kept in the settings file",
            qUtf8Printable(key));
  defaults_.set(key, value);
}

SecretBackend* SecretStore::keyring() {
  if (!keyringAvailable_) {
    keyringAvailable_ = keyring_ && keyring_->isAvailable();
    if (keyring_) {
      qCInfo(lcSecrets, *keyringAvailable_ ? "Passwords are kept in the desktop keyring"
                                           : "No desktop keyring answers; passwords are kept in the settings file");
    }
  }
  return *keyringAvailable_ ? keyring_.get() : nullptr;
}

std::optional<QString> SecretStore::settingsPassword(const QString& key) const {
  return nonEmpty(defaults_.string(key));
}

void SecretStore::setSettingsPassword(const QString& key, const QString& value) {
  if (value.isEmpty()) {
    if (defaults_.containsStoredValue(key)) defaults_.remove(key);
  } else {
    defaults_.set(key, value);
  }
}

SecretLookup SecretStore::readKeyring(SecretBackend& store, const QString& key) {
  // A copy in the settings file was written without the keyring (by an older install, or on a
  // launch where none answered), so it is newer than what the keyring holds, and an empty one
  // means the password was removed.
  if (const std::optional<QString> copy = defaults_.containsStoredValue(key) ? defaults_.string(key) : std::nullopt) {
    const std::optional<QString> stored = nonEmpty(copy);
    const bool moved = stored ? store.store(key, keyringLabel(key), *stored) : store.remove(key);
    if (moved) {
      defaults_.remove(key);
    } else {
      qCWarning(lcSecrets,
                "The desktop keyring did not take the password under \"%s\"; it stays in the settings file for now",
                qUtf8Printable(key));
    }
    cache_[key] = stored;
    return {.value = stored};
  }

  const SecretLookup found = store.lookup(key);
  // Not remembered, so the next read asks again (once the user has unlocked the keyring, say).
  if (found.failed) return {.failed = true, .value = std::nullopt};
  cache_[key] = nonEmpty(found.value);
  return {.value = cache_[key]};
}

}  // namespace lumivane
