#include "fuzz_support.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The code under test runs inside an application object in the program (queued calls and
  // timers need one); it lives as long as the process.
  static QCoreApplication* application = new QCoreApplication(*argc, *argv);
  (void)application;
  // Damaged input is the normal case here: a Qt warning per input would bury libFuzzer's own
  // report and slow every run down.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

namespace lumivane::fuzz {

void finding(const char* what) {
  std::fprintf(stderr, "==fuzz finding== %s\n", what);
  std::abort();
}

}  // namespace lumivane::fuzz
