/*
 * Builds a miniature application directory on disk for install tests. makeAppDir() writes the
 * files through writeFile(), which creates parent folders as needed, and adds the links once their
 * folder exists. Failures are reported by gtest assertions, which leave only the helper they occur
 * in, so a caller carries on unless it checks for them.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace lumivane::testing {

inline void writeFile(const QString& path, const QByteArray& bytes,
                      QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();
  // Permissions come last, after writing and closing, so a caller may also ask for a read-only
  // file.
  ASSERT_TRUE(file.setPermissions(permissions));
}

// A small AppDir as scripts/package-appdir lays one out: the program (`program` bytes,
// executable), "AppRun" linking to it, the icon, a hidden link to the icon, a bundle file and the
// desktop entry "<identifier>.desktop".
inline void makeAppDir(const QString& dir, const QString& identifier, const QString& version,
                       const QByteArray& program = QByteArrayLiteral("\x7f"
                                                                     "ELF program")) {
  // The default program's literal is split after \x7f because the E of ELF is a hex digit and
  // would otherwise be read as part of the escape.
  writeFile(dir + QStringLiteral("/usr/bin/lumivane"), program,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                QFileDevice::ExeGroup);
  writeFile(dir + QStringLiteral("/usr/share/lumivane/shaders/board.frag"), QByteArrayLiteral("void main() {}\n"));
  writeFile(dir + QStringLiteral("/lumivane.png"), QByteArrayLiteral("\x89PNG icon"));
  // The targets are relative to the link's own folder, so the links still resolve after the whole
  // directory is moved or copied. QFile::link() does not overwrite, so `dir` must not already hold
  // these names.
  ASSERT_TRUE(QFile::link(QStringLiteral("usr/bin/lumivane"), dir + QStringLiteral("/AppRun")));
  ASSERT_TRUE(QFile::link(QStringLiteral("lumivane.png"), dir + QStringLiteral("/.DirIcon")));
  writeFile(dir + QLatin1Char('/') + identifier + QStringLiteral(".desktop"),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Lumivane\nExec=lumivane\nIcon=lumivane\n"
                           "X-Lumivane-Version=%1\n")
                .arg(version)
                .toUtf8());
}

}  // namespace lumivane::testing
