// The application program itself, run as a separate process on an X display: whether it opens
// windows is found out while its objects and windows are built.
#include "app/program_test.h"

#include <signal.h>

namespace lumivane {
namespace {

class ProgramOnDisplayTest : public testing::ProgramTest {};

TEST_F(ProgramOnDisplayTest, OpensWindowsExactlyWhereTheDisplayGivesOpenGL) {
  struct Case {
    const char* name;
    // Qt's switch for the display's OpenGL: "none" leaves the display without it.
    const char* glIntegration;
    const char* expected;
    const char* unexpected;
  };
  const Case cases[] = {
      {"with OpenGL, the main window draws its board", nullptr, "first board frame at", "no OpenGL windows here"},
      // The windows built meanwhile go again unshown, and the program goes on without them.
      {"without OpenGL, no windows", "none", "the LAN remote is off", "first board frame at"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    QProcessEnvironment environment = programEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LUMIVANE_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    if (test.glIntegration) {
      environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QString::fromLatin1(test.glIntegration));
    } else {
      // As in the suites that draw with the GL driver (support/without_leak_check.cpp says why).
      environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    }
    QProcess program;
    start(program, environment);
    ASSERT_TRUE(program.waitForStarted(kPatienceMilliseconds));
    QByteArray output;
    EXPECT_TRUE(readUntil(program, output, test.expected)) << output.constData();

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(kPatienceMilliseconds));
    output += program.readAll();
    EXPECT_FALSE(output.contains(test.unexpected)) << output.constData();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(program.exitCode(), 0) << output.constData();
  }
}

}  // namespace
}  // namespace lumivane
