/*
 * Starts real processes from application directories and checks what the launcher reports, stops
 * and signals. The fixture's launcher appends each release and reclaim to `events`, so the tests
 * can compare their order. QuietInput has to be in place before launch, since the child takes over
 * standard input when it starts. Running copies are then counted through /proc by the path of
 * their executable.
 */
#include "platform/install/app_launcher.h"

#include "platform/install/app_dir_fixture.h"
#include "platform/install/install_error.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace lumivane {
namespace {

// How many processes run `program`.
int processesRunning(const QString& program) {
  int count = 0;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // The error code keeps read_symlink from throwing: /proc also has folders without an exe link,
    // and a process may end after the listing.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/" + pid.toStdString() + "/exe", error);
    if (!error && QString::fromStdString(exe.string()) == program) ++count;
  }
  return count;
}

// The launched program inherits this process's standard input: an open pipe nobody writes to,
// so a copy of `cat` waits quietly until it is stopped.
class QuietInput {
 public:
  QuietInput() {
    // The duplicate keeps the original input reachable, so the destructor can put it back.
    saved_ = ::dup(STDIN_FILENO);
    if (::pipe(pipe_) == 0) ::dup2(pipe_[0], STDIN_FILENO);
  }
  ~QuietInput() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

class AppLauncherTest : public testing::TempDirTest {
 protected:
  DefaultAppLauncher makeLauncher() {
    return DefaultAppLauncher({.release = [this] { events << QStringLiteral("release"); },
                               .reclaim = [this] { events << QStringLiteral("reclaim"); }});
  }

  QStringList events;
};

TEST_F(AppLauncherTest, StartsTheAppDirsProgramAndStopsItWhenAsked) {
  // A real binary is needed here: for a script, /proc would name the interpreter instead of the
  // file in the directory.
  QFile cat(QStringLiteral("/usr/bin/cat"));
  ASSERT_TRUE(cat.open(QIODevice::ReadOnly));
  const QString dir = QFileInfo(path(QStringLiteral("Lumivane.AppDir"))).absoluteFilePath();
  testing::makeAppDir(dir, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.0"), cat.readAll());
  // The exe link holds a resolved path, so the path to compare with must be canonical too.
  const QString program = QFileInfo(dir + QStringLiteral("/usr/bin/lumivane")).canonicalFilePath();
  DefaultAppLauncher launcher = makeLauncher();

  const QuietInput input;
  const auto launched = launcher.launch(dir);

  EXPECT_EQ(launched, QFileInfo(dir).canonicalFilePath());
  EXPECT_EQ(events, QStringList{"release"}) << "released before the start, kept after it";
  EXPECT_EQ(processesRunning(program), 1);

  launcher.stopLaunched();
  // Counted without waiting, so the process must have ended by the time stopLaunched returns.
  EXPECT_EQ(processesRunning(program), 0);
  EXPECT_EQ(events, (QStringList{"release", "reclaim"}));
}

TEST_F(AppLauncherTest, AProgramOutsideAnAppDirIsNamedByItsOwnPath) {
  const QString dir = path(QStringLiteral("Lumivane.AppDir"));
  testing::makeAppDir(dir, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.0"),
                      "#!/bin/sh\nexec /usr/bin/cat\n");
  DefaultAppLauncher launcher = makeLauncher();

  const QuietInput input;
  // The script replaces its shell with `cat`; both executables lie outside `dir`.
  const auto launched = launcher.launch(dir);
  launcher.stopLaunched();

  ASSERT_TRUE(launched);
  EXPECT_FALSE(launched->startsWith(dir)) << launched->toStdString();
  EXPECT_EQ(events, (QStringList{"release", "reclaim"}));
}

TEST_F(AppLauncherTest, NothingToStartThrowsAndTakesBackWhatWasReleased) {
  const QString dir = path(QStringLiteral("Empty.AppDir"));
  ASSERT_TRUE(QDir().mkpath(dir));
  DefaultAppLauncher launcher = makeLauncher();

  EXPECT_THROW(launcher.launch(dir), InstallError);
  // Release comes before the start is tried, so a failed start must be followed by reclaim.
  EXPECT_EQ(events, (QStringList{"release", "reclaim"}));
}

}  // namespace
}  // namespace lumivane
