// The application program itself, run as a separate process on the offscreen window system.
#include "support/temp_dir.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <signal.h>

namespace lumivane {
namespace {

class MainTest : public testing::TempDirTest {
 protected:
  // A fresh home, settings, data and temporary folder (the single-instance socket lives there),
  // so the program neither meets another running copy nor touches the user's files.
  void start(QProcess& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
      environment.insert(QString::fromLatin1(variable), dir_.path());
    }
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(LUMIVANE_EXECUTABLE), {});
  }

  // Generous: the program starts slowly under the sanitizers; nothing waits this long unless it fails.
  static constexpr int kPatienceMilliseconds = 60000;
};

TEST_F(MainTest, EachTerminationSignalEndsTheProgramInOrderWithItsSettingsWritten) {
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signalNumber));
    QFile::remove(dir_.filePath(QStringLiteral("lumivane/defaults.json")));
    QProcess program;
    start(program);
    ASSERT_TRUE(program.waitForStarted(kPatienceMilliseconds));
    // Without windows it says where its LAN remote would be once its objects are built.
    QByteArray output;
    while (!output.contains("no OpenGL windows here") && program.waitForReadyRead(kPatienceMilliseconds)) {
      output += program.readAll();
    }
    ASSERT_TRUE(output.contains("no OpenGL windows here")) << output.constData();
    // It claims no address it does not serve (under tests the listener never starts).
    while (!output.contains("the LAN remote is off") && program.waitForReadyRead(kPatienceMilliseconds)) {
      output += program.readAll();
    }
    EXPECT_TRUE(output.contains("the LAN remote is off")) << output.constData();

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
    ASSERT_TRUE(program.waitForFinished(kPatienceMilliseconds));
    output += program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by the signal instead of ending by itself";
    EXPECT_EQ(program.exitCode(), 0) << output.constData();
    // The first-launch sign, set while starting, is in the settings file.
    QFile settings(dir_.filePath(QStringLiteral("lumivane/defaults.json")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << output.constData();
    EXPECT_TRUE(settings.readAll().contains("danmaku-live-v1"));
  }
}

}  // namespace
}  // namespace lumivane
