// The application program itself, run as a separate process on the offscreen window system.
#include "program_test.h"

#include <QFile>

#include <signal.h>

namespace lumivane {
namespace {

class MainTest : public testing::ProgramTest {
 protected:
  void start(QProcess& program, const QStringList& arguments = {}) {
    QProcessEnvironment environment = programEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ProgramTest::start(program, environment, arguments);
  }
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
    ASSERT_TRUE(readUntil(program, output, "no OpenGL windows here")) << output.constData();
    // It claims no address it does not serve (under tests the listener never starts).
    EXPECT_TRUE(readUntil(program, output, "the LAN remote is off")) << output.constData();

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

// A second launch hands over to the copy that runs and ends; a copy that is stopped never
// answers, and the second launch says so and fails instead of ending as if it had been shown.
TEST_F(MainTest, ASecondLaunchEndsOnceTheRunningCopyAnswersAndSaysSoWhenItCannot) {
  QProcess first;
  start(first);
  QByteArray output;
  ASSERT_TRUE(readUntil(first, output, "the LAN remote is off")) << output.constData();
  const auto firstPid = static_cast<pid_t>(first.processId());

  const struct {
    const char* name;
    int firstsSignal;
    int exitCode;
    const char* says;
  } cases[] = {
      {"the first answers", SIGCONT, 0, ""},
      {"the first is stopped", SIGSTOP, 1, "already running but does not respond"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::kill(firstPid, c.firstsSignal), 0);
    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(kPatienceMilliseconds));
    const QByteArray said = second.readAll();
    EXPECT_EQ(second.exitCode(), c.exitCode) << said.constData();
    EXPECT_TRUE(said.contains(c.says)) << said.constData();
    EXPECT_FALSE(said.contains("LAN remote")) << "it started: " << said.constData();
  }
  ::kill(firstPid, SIGCONT);
  ::kill(firstPid, SIGTERM);
  EXPECT_TRUE(first.waitForFinished(kPatienceMilliseconds));
}

// The usual options answer and end the program before it starts anything; an unknown one is
// refused by name.
TEST_F(MainTest, HelpAndVersionAnswerWithoutStartingAndAnUnknownOptionIsRefused) {
  struct Case {
    const char* option;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"--help", 0, "Usage:"},
      {"--version", 0, "lumivane 0."},
      {"--bogus-option", 1, "bogus-option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    QProcess program;
    start(program, {QString::fromLatin1(c.option)});
    ASSERT_TRUE(program.waitForFinished(kPatienceMilliseconds));
    const QByteArray output = program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitCode) << output.constData();
    EXPECT_TRUE(output.contains(c.says)) << output.constData();
    EXPECT_FALSE(output.contains("LAN remote")) << output.constData();
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("lumivane/defaults.json")))) << "it started";
  }
}

}  // namespace
}  // namespace lumivane
