// The settings store with a large file: the main thread's time per change (assign, then the turn
// of the event loop that hands the write over) and the time a flush waits for the file.
//
//   defaults_bench [megabytes of stored data, default 50] [changes, default 20]
#include "platform/defaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumivane;

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
  const int changes = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("defaults.json"));
  {
    Defaults defaults(file);
    // Data as large records hold it; stored as base64, so the file is a third larger.
    defaults.set(QStringLiteral("large"), QByteArray(megabytes * 1024 * 1024 * 3 / 4, 'x'));
    defaults.flush();
  }

  Defaults defaults(file);
  std::vector<double> perChange;
  double flushWait = 0;
  for (int i = 0; i < changes; ++i) {
    QElapsedTimer clock;
    clock.start();
    defaults.set(QStringLiteral("count"), std::int64_t{i});
    QCoreApplication::processEvents();
    perChange.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    defaults.flush();
    flushWait += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  std::sort(perChange.begin(), perChange.end());
  std::printf("settings file of %d MB, %d changes\n", megabytes, changes);
  std::printf("main thread per change: median %.3f ms, max %.3f ms\n", perChange[perChange.size() / 2],
              perChange.back());
  std::printf("flush waiting for the write: mean %.1f ms\n", flushWait / changes);
  return 0;
}
