#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

namespace lumivane {

class SecretBackend;

// Writes passwords into a keyring on a thread of its own, so that a slow or locked keyring never
// stalls the window that typed them. Writes run one at a time; of the values given for one key
// while its write waits, only the newest is written. Each outcome comes back on the main thread,
// in the order the writes ran. Main thread only, apart from the keyring it drives.
class KeyringWriter {
 public:
  // Told, on the main thread, whether the keyring took `value` under `key` (an empty value is a
  // removal).
  using Outcome = std::function<void(const QString& key, const QString& value, bool done)>;

  // `keyring` outlives the writer.
  KeyringWriter(SecretBackend& keyring, Outcome outcome);
  // Finishes the writes still waiting first: a password typed just before quitting is kept.
  ~KeyringWriter();

  KeyringWriter(const KeyringWriter&) = delete;
  KeyringWriter& operator=(const KeyringWriter&) = delete;

  // `label` names the item in the keyring's own window.
  void write(const QString& key, const QString& label, const QString& value);
  // Blocks until every write given so far has run, then reports their outcomes.
  void waitForWrites();

 private:
  struct Pending {
    QString label;
    QString value;
  };
  struct Finished {
    QString key;
    QString value;
    bool done = false;
  };

  void run(const std::stop_token& stop);
  // Reports the outcomes gathered so far.
  void reportFinished();

  SecretBackend& keyring_;
  Outcome outcome_;
  // Receives the worker's calls to report outcomes on the main thread.
  std::unique_ptr<QObject> mainThread_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::map<QString, Pending> pending_;
  bool writing_ = false;
  std::vector<Finished> finished_;
  // Last, so that it stops before the members it uses go.
  std::jthread worker_;
};

}  // namespace lumivane
