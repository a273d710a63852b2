/*
 * Passes keyring writes to a worker thread and brings their outcomes back. A value waits in
 * pending_, run() takes it to the keyring and notes the result in finished_, and reportFinished()
 * empties that list. One mutex guards both and writing_, but is released around the keyring call
 * and the outcome callback.
 */
#include "platform/keyring_writer.h"

#include "platform/secret_backend.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace lumivane {

// The QObject belongs to the thread that constructs it, which is where the queued reports run.
KeyringWriter::KeyringWriter(SecretBackend& keyring, Outcome outcome)
    : keyring_(keyring), outcome_(std::move(outcome)), mainThread_(std::make_unique<QObject>()) {}

KeyringWriter::~KeyringWriter() {
  waitForWrites();
  if (worker_.joinable()) {
    worker_.request_stop();
    changed_.notify_all();
    worker_.join();
  }
}

void KeyringWriter::write(const QString& key, const QString& label, const QString& value) {
  {
    const std::scoped_lock lock(mutex_);
    pending_[key] = {.label = label, .value = value};
  }
  if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
  changed_.notify_all();
}

void KeyringWriter::waitForWrites() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
  }
  reportFinished();
}

void KeyringWriter::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, stop, [this] { return !pending_.empty(); });
    if (pending_.empty()) return;  // asked to stop with nothing left to write
    auto next = pending_.begin();
    const QString key = next->first;
    const Pending write = std::move(next->second);
    pending_.erase(next);
    // Set before unlocking: pending_ may now be empty, and waitForWrites() must not take that for
    // finished.
    writing_ = true;
    lock.unlock();
    const bool done = write.value.isEmpty() ? keyring_.remove(key) : keyring_.store(key, write.label, write.value);
    lock.lock();
    writing_ = false;
    finished_.push_back({.key = key, .value = write.value, .done = done});
    changed_.notify_all();
    QMetaObject::invokeMethod(
        mainThread_.get(), [this] { reportFinished(); }, Qt::QueuedConnection);
  }
}

void KeyringWriter::reportFinished() {
  std::vector<Finished> finished;
  {
    const std::scoped_lock lock(mutex_);
    // The queued call and waitForWrites() both come here; whichever is first takes the whole list,
    // so no outcome is reported twice.
    finished.swap(finished_);
  }
  for (const Finished& write : finished) outcome_(write.key, write.value, write.done);
}

}  // namespace lumivane
