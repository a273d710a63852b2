#include "platform/secret_service_backend.h"

#include "platform/log.h"

#include <QByteArray>
#include <QtGlobal>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace lumivane {
namespace {

constexpr const char* kSecretServiceName = "org.freedesktop.secrets";
constexpr const char* kSecretServicePath = "/org/freedesktop/secrets";
// How long the Secret Service may take to answer (or to start, when the bus can start it)
// before the settings file is used instead. libsecret's own calls wait up to 25 s each.
constexpr int kAnswerTimeoutMs = 1000;
constexpr const char* kKeyAttribute = "key";

const SecretSchema* passwordSchema() {
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "app.lumivane.Password";
    made.flags = SECRET_SCHEMA_NONE;
    made.attributes[0] = {kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

// The service's own words; they never hold a secret.
const char* messageOf(const GError* error) { return error ? error->message : "no reason given"; }

// Whether something owns or can start the Secret Service and answers within kAnswerTimeoutMs.
// A ping covers every case in one call: the bus refuses a name that nobody owns or can start at
// once, starts one it can activate, and hands the ping to a running service; a call that does not
// come back in time counts as no service, so no later call waits on a service that hangs.
bool secretServiceAnswers() {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    qCInfo(lcSecrets, "No session bus to reach a desktop keyring");
    return false;
  }
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    qCInfo(lcSecrets, "The session bus cannot be reached: %s", messageOf(error));
    return false;
  }
  g_autoptr(GVariant) reply =
      g_dbus_connection_call_sync(bus, kSecretServiceName, kSecretServicePath, "org.freedesktop.DBus.Peer", "Ping",
                                  nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, kAnswerTimeoutMs, nullptr, &error);
  if (!reply) {
    qCInfo(lcSecrets, "No Secret Service answers: %s", messageOf(error));
    return false;
  }
  return true;
}

class SecretServiceBackend final : public SecretBackend {
 public:
  bool isAvailable() override { return secretServiceAnswers(); }

  SecretLookup lookup(const QString& key) override {
    const QByteArray name = key.toUtf8();
    g_autoptr(GError) error = nullptr;
    gchar* secret =
        secret_password_lookup_sync(passwordSchema(), nullptr, &error, kKeyAttribute, name.constData(), nullptr);
    if (error) {
      qCWarning(lcSecrets, "The desktop keyring did not give the password under \"%s\": %s", name.constData(),
                messageOf(error));
      return {.failed = true, .value = std::nullopt};
    }
    if (!secret) return {};
    SecretLookup found{.failed = false, .value = QString::fromUtf8(secret)};
    secret_password_free(secret);
    return found;
  }

  bool store(const QString& key, const QString& label, const QString& value) override {
    const QByteArray name = key.toUtf8();
    QByteArray secret = value.toUtf8();
    g_autoptr(GError) error = nullptr;
    const gboolean stored =
        secret_password_store_sync(passwordSchema(), SECRET_COLLECTION_DEFAULT, label.toUtf8().constData(),
                                   secret.constData(), nullptr, &error, kKeyAttribute, name.constData(), nullptr);
    secret.fill('\0');
    if (!stored) {
      qCWarning(lcSecrets, "The desktop keyring did not store the password under \"%s\": %s", name.constData(),
                messageOf(error));
    }
    return stored;
  }

  bool remove(const QString& key) override {
    const QByteArray name = key.toUtf8();
    g_autoptr(GError) error = nullptr;
    // False without an error when the keyring held nothing under the key.
    secret_password_clear_sync(passwordSchema(), nullptr, &error, kKeyAttribute, name.constData(), nullptr);
    if (error) {
      qCWarning(lcSecrets, "The desktop keyring did not remove the password under \"%s\": %s", name.constData(),
                messageOf(error));
      return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<SecretBackend> makeSecretServiceBackend() { return std::make_unique<SecretServiceBackend>(); }

}  // namespace lumivane
