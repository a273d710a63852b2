#pragma once

#include <QString>

#include <optional>

namespace lumivane {

// What a keyring answered for one key.
struct SecretLookup {
  // The keyring could not be asked or refused to answer; `value` is then empty.
  bool failed = false;
  std::optional<QString> value;
};

// A keyring holding passwords by key. Nothing that goes through it is ever logged.
class SecretBackend {
 public:
  virtual ~SecretBackend() = default;

  // Whether the keyring can be used at all; asked once, before any other call.
  virtual bool isAvailable() = 0;
  virtual SecretLookup lookup(const QString& key) = 0;
  // Both return whether the keyring did it; removing a key it does not hold succeeds.
  virtual bool store(const QString& key, const QString& label, const QString& value) = 0;
  virtual bool remove(const QString& key) = 0;
};

}  // namespace lumivane
