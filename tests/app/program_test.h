#pragma once

// The application program itself, run as a separate process with a home of its own.
#include "support/temp_dir.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>

namespace lumivane::testing {

class ProgramTest : public TempDirTest {
 protected:
  // A fresh home, settings, data and temporary folder (the single-instance socket lives there),
  // so the program neither meets another running copy nor touches the user's files.
  QProcessEnvironment programEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
      environment.insert(QString::fromLatin1(variable), dir_.path());
    }
    return environment;
  }

  void start(QProcess& program, const QProcessEnvironment& environment, const QStringList& arguments = {}) {
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(LUMIVANE_EXECUTABLE), arguments);
  }

  // Reads the program's output into `output` until it holds `text`; false when the program ends
  // or falls silent first.
  static bool readUntil(QProcess& program, QByteArray& output, const char* text) {
    while (!output.contains(text) && program.waitForReadyRead(kPatienceMilliseconds)) output += program.readAll();
    return output.contains(text);
  }

  // Generous: the program starts slowly under the sanitizers; nothing waits this long unless it fails.
  static constexpr int kPatienceMilliseconds = 60000;
};

}  // namespace lumivane::testing
