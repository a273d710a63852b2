#pragma once

#include "platform/secret_backend.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace lumivane {

class Defaults;
class KeyringWriter;

// Set to "file" to keep passwords in the settings file even where a desktop keyring answers
// (test runs set it, so they never read or write the user's keyring).
inline constexpr const char* kSecretStoreEnvironmentVariable = "LUMIVANE_SECRET_STORE";

// Passwords by key: in the desktop keyring when one answers, otherwise as strings in the
// settings file (which only its user can read). A password an older install left in the
// settings file moves into the keyring on its first read. Main thread only.
class SecretStore {
 public:
  // The desktop keyring, unless kSecretStoreEnvironmentVariable says "file".
  explicit SecretStore(Defaults& defaults);
  // `keyring` null: the settings file only.
  SecretStore(Defaults& defaults, std::unique_ptr<SecretBackend> keyring);
  ~SecretStore();

  SecretStore(const SecretStore&) = delete;
  SecretStore& operator=(const SecretStore&) = delete;

  // The password under `key`; none when absent or empty. Read from the keyring once, then
  // from memory (the LAN server asks for it on every request).
  std::optional<QString> password(const QString& key);
  // The same, telling a keyring that could not be read (locked, or not answering) apart from one
  // that holds no password: `failed` is then set, and the caller must not take it as "none".
  SecretLookup readPassword(const QString& key);
  // An empty value removes the password. Held in memory at once; the keyring is written in the
  // background, so a slow keyring never stalls the caller.
  void setPassword(const QString& key, const QString& value);
  // Blocks until the keyring has taken every password set so far (or refused it, which keeps it
  // in the settings file instead).
  void waitForWrites();

 private:
  // The keyring when it is available; decided on the first call.
  SecretBackend* keyring();
  std::optional<QString> settingsPassword(const QString& key) const;
  void setSettingsPassword(const QString& key, const QString& value);
  SecretLookup readKeyring(SecretBackend& keyring, const QString& key);
  void keyringWritten(const QString& key, const QString& value, bool done);

  Defaults& defaults_;
  std::unique_ptr<SecretBackend> keyring_;
  std::optional<bool> keyringAvailable_;
  // Passwords read from or written to the keyring; a key held with no value has none.
  std::map<QString, std::optional<QString>> cache_;
  // Made with the first write into the keyring; last, so that it finishes its writes first.
  std::unique_ptr<KeyringWriter> writer_;
};

}  // namespace lumivane
