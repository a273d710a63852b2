#pragma once

namespace lumivane {

// Set (with any value, even empty) in the environment of test runs, so that the application
// shell, the LAN server, the comment relay and the installer skip their side effects.
inline constexpr const char* kTestRunEnvironmentVariable = "LUMIVANE_TEST_RUN";

// Whether the process runs under a test harness: true when kTestRunEnvironmentVariable is set.
bool isTestRun();

}  // namespace lumivane
