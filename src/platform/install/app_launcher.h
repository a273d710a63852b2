#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace lumivane {

// Starts an installed copy of the application; tests replace it.
class AppLaunching {
 public:
  virtual ~AppLaunching() = default;
  // Starts the application of the AppDir `bundle` as a process of its own and returns the AppDir
  // whose program actually runs in it (the program's own path when it lies in no AppDir; none
  // when nothing runs). Throws InstallError when nothing could be started.
  virtual std::optional<QString> launch(const QString& bundle) = 0;
  // Stops what the last launch started (it is not the copy that was meant to run) and takes
  // back what the launch handed over.
  virtual void stopLaunched() = 0;
};

// What the running instance holds that a second copy would otherwise defer to or fail on (its
// single-instance socket, its LAN port): handed over before a launch, taken back after a failed one.
struct InstanceHandover {
  std::function<void()> release;
  std::function<void()> reclaim;
};

// Starts "<AppDir>/AppRun" detached, after the running instance released what it holds, and
// reads which program the process runs from /proc.
class DefaultAppLauncher final : public AppLaunching {
 public:
  explicit DefaultAppLauncher(InstanceHandover handover = {}) : handover_(std::move(handover)) {}

  std::optional<QString> launch(const QString& bundle) override;
  void stopLaunched() override;

 private:
  void reclaim();

  InstanceHandover handover_;
  qint64 launchedPid_ = 0;
};

}  // namespace lumivane
