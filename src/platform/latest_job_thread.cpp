/*
 * Keeps one slot for the next job and a worker that empties it. submit() overwrites the slot, and
 * run() moves the job out before running it unlocked, so a new one can wait meanwhile.
 */
#include "platform/latest_job_thread.h"

#include <utility>

namespace lumivane {

LatestJobThread::~LatestJobThread() {
  waitUntilIdle();
  if (worker_.joinable()) {
    worker_.request_stop();
    changed_.notify_all();
    worker_.join();
  }
}

void LatestJobThread::submit(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_ = std::move(job);
  }
  if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
  changed_.notify_all();
}

void LatestJobThread::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !running_; });
}

void LatestJobThread::run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, stop, [this] { return waiting_.has_value(); });
    if (!waiting_) return;  // asked to stop with nothing left to run
    std::function<void()> job = std::move(*waiting_);
    waiting_.reset();
    // Set under the same lock that emptied the slot, so waitUntilIdle() cannot return between
    // taking a job and running it.
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace lumivane
