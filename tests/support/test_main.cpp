#ifdef LUMIVANE_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

#include <cstdlib>

// The sanitizers read their options from these hooks, so every test process gets them
// however it is started (ctest's discovery passes a suite's environment on incompletely).
extern "C" const char* __lsan_default_options() {
  return "suppressions=" LUMIVANE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Tests run inside an application object so queued calls, timers and translators work;
// suites that show widgets get a QApplication (on the offscreen platform).
int main(int argc, char** argv) {
  // Test discovery runs the suite without the test environment; widgets still need a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Launch side effects stay off under test, and the bundle is the build's copy.
  setenv("LUMIVANE_TEST_RUN", "1", 0);
  setenv("LUMIVANE_RESOURCE_DIR", LUMIVANE_TEST_RESOURCE_DIR, 0);
  // Passwords stay in each test's settings file, away from the user's desktop keyring.
  setenv("LUMIVANE_SECRET_STORE", "file", 1);
  // Without a session bus address, the D-Bus library (Qt's accessibility bridge asks it for the
  // bus) starts a bus through the X display: it forks from a process whose other threads may hold
  // the sanitizers' allocator lock, and the child, stuck before it runs the launcher, hangs the
  // suite or the program under test for good. An address where no bus listens fails at once.
  // A session bus of the tester's own is kept.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lumivane-test-session-bus", 0);
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
