#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace lumivane {

// Runs jobs on a thread of its own (started with the first job), one at a time. A job given while
// another still waits to start replaces the waiting one, so a burst of requests costs one run
// of the newest: for writers whose every job writes the whole state. The owner's thread gives
// the jobs and may wait for them; the jobs run without any lock held.
class LatestJobThread {
 public:
  LatestJobThread() = default;
  // Runs the job still waiting, then stops.
  ~LatestJobThread();

  LatestJobThread(const LatestJobThread&) = delete;
  LatestJobThread& operator=(const LatestJobThread&) = delete;

  void submit(std::function<void()> job);
  // Blocks until no job waits or runs.
  void waitUntilIdle();

 private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<std::function<void()>> waiting_;
  bool running_ = false;
  // Last, so that it stops before the members it uses go.
  std::jthread worker_;
};

}  // namespace lumivane
