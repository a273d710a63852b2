/*
 * Looks the variable up afresh on each call and caches nothing.
 */
#include "platform/test_run_detection.h"

#include <QtGlobal>

namespace lumivane {

bool isTestRun() { return qEnvironmentVariableIsSet(kTestRunEnvironmentVariable); }

}  // namespace lumivane
