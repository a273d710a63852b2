/*
 * True as soon as the environment variable exists, even with an empty value.
 */
#include "model/unit_test_detection.h"

#include <QtGlobal>

namespace lumivane {

bool isRunningUnitTests() { return qEnvironmentVariableIsSet(kTestRunEnvironmentVariable); }

}  // namespace lumivane
