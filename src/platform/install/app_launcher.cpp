#include "platform/install/app_launcher.h"

#include "platform/install/app_dir.h"
#include "platform/install/install_error.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace lumivane {
namespace {

using namespace std::chrono_literals;

std::optional<QString> programOf(qint64 pid) {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
  if (error) return std::nullopt;
  return QString::fromStdString(program.string());
}

// The program a started process runs. Until it has replaced itself with the new program it
// still shows ours, so that is waited out, briefly.
std::optional<QString> startedProgram(qint64 pid) {
  const auto ours = programOf(getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto program = programOf(pid);
    if (!program || program != ours) return program;
    std::this_thread::sleep_for(10ms);
  }
  return programOf(pid);
}

}  // namespace

std::optional<QString> DefaultAppLauncher::launch(const QString& bundle) {
  if (handover_.release) handover_.release();
  const QString launcher = QDir(bundle).filePath(QLatin1String(AppDir::kLauncherName));
  qint64 pid = 0;
  if (!QProcess::startDetached(launcher, {}, QDir::homePath(), &pid) || pid <= 0) {
    launchedPid_ = 0;
    reclaim();
    throw InstallError(QStringLiteral("Cannot start ") + launcher + QLatin1Char('.'));
  }
  launchedPid_ = pid;
  const auto program = startedProgram(pid);
  if (!program) return std::nullopt;
  return AppDir::containing(*program).value_or(*program);
}

void DefaultAppLauncher::stopLaunched() {
  if (launchedPid_ > 0 && ::kill(static_cast<pid_t>(launchedPid_), SIGTERM) == 0) {
    // Gone before its single-instance socket and port are taken back (an ended process that
    // nobody has reaped yet runs no program any more).
    for (int attempt = 0; attempt < 200 && programOf(launchedPid_); ++attempt) {
      std::this_thread::sleep_for(10ms);
    }
  }
  launchedPid_ = 0;
  reclaim();
}

void DefaultAppLauncher::reclaim() {
  if (handover_.reclaim) handover_.reclaim();
}

}  // namespace lumivane
