/*
 * Checks where a password ends up when it can live in a keyring or in the settings file, and what
 * happens when the keyring is absent, slow or refusing. The tests build stores over one settings
 * file and one in-memory keyring that both outlive them, so building a second store stands for a
 * later launch. Keyring writes run on another thread: a test calls waitForWrites() or lets the
 * store be destroyed before it looks at what the keyring holds. Reads through the store show a new
 * value at once, before it has been written.
 */
#include "platform/secret_store.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

const QString kKey = QStringLiteral("lanRemotePassword");

// What the in-memory keyring holds and how often it was asked, shared with the test.
struct FakeKeyring {
  bool available = true;
  bool refusesWrites = false;
  // Makes a lookup report a failure, which differs from a lookup that succeeds and finds nothing.
  bool lookupFails = false;
  std::map<QString, QString> items;
  int availabilityChecks = 0;
  int lookups = 0;
  // Every value written, removals as empty strings, in order.
  std::vector<QString> writes;
  // Runs on the writing thread before each write.
  std::function<void()> beforeWrite;
};

// Holds just a reference to its state, because the store owns the backend and destroys it while
// the test still needs to read the counts and items.
class FakeKeyringBackend final : public SecretBackend {
 public:
  explicit FakeKeyringBackend(FakeKeyring& keyring) : keyring_(keyring) {}

  bool isAvailable() override {
    ++keyring_.availabilityChecks;
    return keyring_.available;
  }
  SecretLookup lookup(const QString& key) override {
    ++keyring_.lookups;
    // There are three outcomes: failed, not found (the default result, with no value) and found.
    // The store has to treat the first differently from the second, since it says nothing about
    // what the keyring holds.
    if (keyring_.lookupFails) return {.failed = true, .value = std::nullopt};
    const auto item = keyring_.items.find(key);
    if (item == keyring_.items.end()) return {};
    return {.failed = false, .value = item->second};
  }
  bool store(const QString& key, const QString&, const QString& value) override {
    if (keyring_.beforeWrite) keyring_.beforeWrite();
    // Recorded before the refusal check, so `writes` lists attempts, including those that left
    // `items` unchanged.
    keyring_.writes.push_back(value);
    if (keyring_.refusesWrites) return false;
    keyring_.items[key] = value;
    return true;
  }
  bool remove(const QString& key) override {
    if (keyring_.beforeWrite) keyring_.beforeWrite();
    keyring_.writes.emplace_back();
    if (keyring_.refusesWrites) return false;
    keyring_.items.erase(key);
    return true;
  }

 private:
  FakeKeyring& keyring_;
};

class SecretStoreTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
  }

  // Each call makes a separate store with nothing remembered from an earlier one; the settings and
  // the keyring carry over.
  SecretStore storeWithKeyring() { return SecretStore(*defaults_, std::make_unique<FakeKeyringBackend>(keyring_)); }

  // Whether the settings file on disk holds `text` anywhere.
  bool settingsFileHolds(const QString& text) {
    // Recent changes may still be in memory, so they are flushed before the raw bytes are
    // searched.
    EXPECT_TRUE(defaults_->flush());
    QFile file(defaults_->filePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.readAll().contains(text.toUtf8());
  }

  std::unique_ptr<Defaults> defaults_;
  FakeKeyring keyring_;
};

// With no backend, each read and write goes straight to the settings. An empty string there reads
// as no password, and setting an empty password removes the key instead of storing an empty value.
TEST_F(SecretStoreTest, WithoutKeyringThePasswordIsTheSettingsString) {
  SecretStore store(*defaults_, nullptr);
  EXPECT_EQ(store.password(kKey), std::nullopt);

  store.setPassword(kKey, QStringLiteral("s3cret"));
  EXPECT_EQ(defaults_->string(kKey), QStringLiteral("s3cret"));
  EXPECT_EQ(store.password(kKey), QStringLiteral("s3cret"));

  // Read afresh each time: the settings panel may write the key directly.
  defaults_->set(kKey, QStringLiteral("typed"));
  EXPECT_EQ(store.password(kKey), QStringLiteral("typed"));
  defaults_->set(kKey, QString());
  EXPECT_EQ(store.password(kKey), std::nullopt);

  store.setPassword(kKey, QStringLiteral("again"));
  store.setPassword(kKey, QString());
  EXPECT_FALSE(defaults_->containsStoredValue(kKey));
  EXPECT_EQ(store.password(kKey), std::nullopt);
}

// Leaving out the backend argument lets the store choose one itself; in a test run it must settle
// on the settings file, so that tests do not touch the user's real keyring.
TEST_F(SecretStoreTest, TestRunsKeepPasswordsInTheSettingsFile) {
  SecretStore store(*defaults_);

  store.setPassword(kKey, QStringLiteral("s3cret"));

  EXPECT_EQ(defaults_->string(kKey), QStringLiteral("s3cret"));
}

TEST_F(SecretStoreTest, AnUnavailableKeyringIsAskedOnceAndTheSettingsFileServes) {
  keyring_.available = false;
  defaults_->set(kKey, QStringLiteral("old"));
  SecretStore store = storeWithKeyring();

  EXPECT_EQ(store.password(kKey), QStringLiteral("old"));
  store.setPassword(kKey, QStringLiteral("new"));
  EXPECT_EQ(store.password(kKey), QStringLiteral("new"));

  // Two reads and a write share one availability check; the answer is kept for the life of the
  // store.
  EXPECT_EQ(keyring_.availabilityChecks, 1);
  EXPECT_TRUE(keyring_.items.empty());
  EXPECT_EQ(defaults_->string(kKey), QStringLiteral("new"));
}

// When both places hold a password, the settings copy wins: "cleartext-pw" replaces "stale" in the
// keyring. The settings copy is then removed, so the text no longer stands in the file.
TEST_F(SecretStoreTest, APasswordInTheSettingsFileMovesIntoTheKeyring) {
  keyring_.items[kKey] = QStringLiteral("stale");
  defaults_->set(kKey, QStringLiteral("cleartext-pw"));
  ASSERT_TRUE(settingsFileHolds(QStringLiteral("cleartext-pw")));

  // The temporary store is destroyed at the end of this statement, which finishes its pending
  // writes, so the keyring can be checked right after.
  EXPECT_EQ(storeWithKeyring().password(kKey), QStringLiteral("cleartext-pw"));

  EXPECT_EQ(keyring_.items[kKey], QStringLiteral("cleartext-pw"));
  EXPECT_FALSE(defaults_->containsStoredValue(kKey));
  EXPECT_FALSE(settingsFileHolds(QStringLiteral("cleartext-pw")));
  // A later launch reads it from the keyring.
  EXPECT_EQ(storeWithKeyring().password(kKey), QStringLiteral("cleartext-pw"));
}

// A stored empty string is not the same as a missing key: it asks for the keyring's password to be
// removed, and disappears once that is done.
TEST_F(SecretStoreTest, AnEmptySettingsCopyRemovesTheKeyringPassword) {
  keyring_.items[kKey] = QStringLiteral("removed-later");
  defaults_->set(kKey, QString());

  EXPECT_EQ(storeWithKeyring().password(kKey), std::nullopt);

  EXPECT_FALSE(keyring_.items.contains(kKey));
  EXPECT_FALSE(defaults_->containsStoredValue(kKey));
}

// The settings copy may go only after the keyring has accepted the password; otherwise a refused
// move would lose it.
TEST_F(SecretStoreTest, AKeyringThatRefusesTheMoveLeavesTheSettingsCopy) {
  keyring_.refusesWrites = true;
  defaults_->set(kKey, QStringLiteral("kept"));

  EXPECT_EQ(storeWithKeyring().password(kKey), QStringLiteral("kept"));

  EXPECT_EQ(defaults_->string(kKey), QStringLiteral("kept"));
}

TEST_F(SecretStoreTest, TheKeyringIsReadOnceAndWritesUpdateBoth) {
  keyring_.items[kKey] = QStringLiteral("first");
  SecretStore store = storeWithKeyring();

  for (int request = 0; request < 3; ++request) EXPECT_EQ(store.password(kKey), QStringLiteral("first"));
  // The first of the three reads asks the keyring and the other two are answered from memory. The
  // count is still 1 at the end, because writes and removals update the remembered value as well.
  EXPECT_EQ(keyring_.lookups, 1);

  store.setPassword(kKey, QStringLiteral("second"));
  EXPECT_EQ(store.password(kKey), QStringLiteral("second"));
  // The write happens on another thread, so `items` must not be read before it has finished.
  store.waitForWrites();
  EXPECT_EQ(keyring_.items[kKey], QStringLiteral("second"));

  store.setPassword(kKey, QString());
  EXPECT_EQ(store.password(kKey), std::nullopt);
  store.waitForWrites();
  EXPECT_FALSE(keyring_.items.contains(kKey));

  EXPECT_EQ(keyring_.lookups, 1);
  EXPECT_EQ(keyring_.availabilityChecks, 1);
  EXPECT_FALSE(defaults_->containsStoredValue(kKey));
}

// Later values replace one that is still waiting for the keyring, so a slow keyring gets the
// newest text and not each keystroke. Of the five values set here, just the first, already under
// way, and the last are written.
TEST_F(SecretStoreTest, AStalledKeyringNeitherBlocksTypingNorWritesStaleValues) {
  SecretStore store = storeWithKeyring();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> firstWriteStarted;
  // Signals the start once, since a promise can be fulfilled a single time, then holds each write
  // until `release` is set. After that the shared future lets later writes through at once.
  keyring_.beforeWrite = [&, started = false]() mutable {
    if (!started) {
      started = true;
      firstWriteStarted.set_value();
    }
    released.wait();
  };

  // Typed one keystroke at a time, untrimmed, while the keyring hangs on the first write.
  store.setPassword(kKey, QStringLiteral("p"));
  // Without this wait "p" might still be queued when "pa" is set and be replaced by it, and the
  // expected list of writes would not be certain.
  firstWriteStarted.get_future().wait();
  for (const char* typed : {"pa", "pas", "pass ", "pass w"}) {
    store.setPassword(kKey, QString::fromLatin1(typed));
    EXPECT_EQ(store.password(kKey), QString::fromLatin1(typed));
  }
  release.set_value();
  store.waitForWrites();

  EXPECT_EQ(keyring_.writes, (std::vector<QString>{QStringLiteral("p"), QStringLiteral("pass w")}));
  EXPECT_EQ(keyring_.items[kKey], QStringLiteral("pass w"));
  EXPECT_FALSE(defaults_->containsStoredValue(kKey));
}

// Destroying the store must wait for its pending writes; no waitForWrites() call helps here.
TEST_F(SecretStoreTest, APasswordSetJustBeforeTheStoreGoesIsStillWritten) {
  {
    SecretStore store = storeWithKeyring();
    store.setPassword(kKey, QStringLiteral("last words"));
  }
  EXPECT_EQ(keyring_.items[kKey], QStringLiteral("last words"));
}

TEST_F(SecretStoreTest, AFailedLookupIsAskedAgain) {
  keyring_.items[kKey] = QStringLiteral("locked");
  keyring_.lookupFails = true;
  SecretStore store = storeWithKeyring();

  EXPECT_EQ(store.password(kKey), std::nullopt);
  // Told apart from a keyring that holds no password.
  EXPECT_TRUE(store.readPassword(kKey).failed);
  keyring_.lookupFails = false;
  EXPECT_EQ(store.password(kKey), QStringLiteral("locked"));
  EXPECT_FALSE(store.readPassword(kKey).failed);
  // The failed password() and readPassword() calls ask once each, and the next password() succeeds
  // as the third. The last readPassword() uses the remembered value, because successes are kept
  // and failures are not.
  EXPECT_EQ(keyring_.lookups, 3);
}

// A write is refused after setPassword() has returned, so the fallback to the settings file shows
// only once the writes have finished.
TEST_F(SecretStoreTest, APasswordTheKeyringRefusesIsKeptInTheSettingsFile) {
  keyring_.items[kKey] = QStringLiteral("old");
  SecretStore store = storeWithKeyring();
  ASSERT_EQ(store.password(kKey), QStringLiteral("old"));
  keyring_.refusesWrites = true;

  store.setPassword(kKey, QStringLiteral("new"));
  EXPECT_EQ(store.password(kKey), QStringLiteral("new"));
  store.waitForWrites();
  EXPECT_EQ(defaults_->string(kKey), QStringLiteral("new"));

  // A refused removal is remembered as an empty copy, which the next launch carries out.
  store.setPassword(kKey, QString());
  EXPECT_EQ(store.password(kKey), std::nullopt);
  store.waitForWrites();
  keyring_.refusesWrites = false;
  // This store finds the empty settings copy left by the refused removal and, with the keyring
  // willing again, removes "old" from it.
  EXPECT_EQ(storeWithKeyring().password(kKey), std::nullopt);
  EXPECT_FALSE(keyring_.items.contains(kKey));
}

}  // namespace
}  // namespace lumivane
