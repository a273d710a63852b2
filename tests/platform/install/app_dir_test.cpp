/*
 * Checks how an application directory is recognised and how its identifier, version and icon are
 * read. Both tests build a well-formed tree with makeAppDir in the fixture's temporary folder; the
 * second then spoils one thing per case and asks the same static queries again. The answers are
 * judged separately, because a tree can stop being an AppDir and still give an identifier.
 */
#include "platform/install/app_dir.h"

#include "platform/install/app_dir_fixture.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace lumivane {
namespace {

using testing::makeAppDir;
using testing::writeFile;

class AppDirTest : public testing::TempDirTest {};

TEST_F(AppDirTest, AnAppDirIsKnownByItsProgramLauncherAndEntry) {
  const QString dir = path(QStringLiteral("Lumivane.AppDir"));
  makeAppDir(dir, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.10"));

  EXPECT_EQ(AppDir::containing(dir + QStringLiteral("/usr/bin/lumivane")), dir);
  // The `..` must not show in the answer: a differently spelled path gives the same plain
  // directory.
  EXPECT_EQ(AppDir::containing(dir + QStringLiteral("/usr/bin/../bin/lumivane")), dir);
  // Lying somewhere inside the directory is not enough; a program path directly under its root
  // gives nothing.
  EXPECT_EQ(AppDir::containing(dir + QStringLiteral("/lumivane")), std::nullopt);
  EXPECT_EQ(AppDir::identifierOf(dir), "app.lumivane.Lumivane");
  EXPECT_EQ(AppDir::versionOf(dir), "1.10");
  EXPECT_EQ(AppDir::iconOf(dir), dir + QStringLiteral("/lumivane.png"));
}

TEST_F(AppDirTest, WhatCannotBeReadHasNoIdentityOrIsNoAppDir) {
  const struct {
    const char* name;
    std::function<void(const QString& dir)> damage;
    bool isAppDir;
    bool hasIdentifier;
    bool hasVersion;
  } cases[] = {
      {"no AppRun", [](const QString& dir) { QFile::remove(dir + "/AppRun"); }, false, true, true},
      {"no entry", [](const QString& dir) { QFile::remove(dir + "/app.lumivane.Lumivane.desktop"); }, false, false,
       false},
      {"two entries",
       [](const QString& dir) { writeFile(dir + "/other.desktop", "[Desktop Entry]\nX-Lumivane-Version=2\n"); }, false,
       false, false},
      {"entry without the group",
       [](const QString& dir) { writeFile(dir + "/app.lumivane.Lumivane.desktop", "X-Lumivane-Version=2\n"); }, true,
       false, false},
      {"entry without a version",
       [](const QString& dir) { writeFile(dir + "/app.lumivane.Lumivane.desktop", "[Desktop Entry]\nName=L\n"); }, true,
       true, false},
  };
  int index = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A parent folder per case keeps one case's damage out of the next, while the directory's own
    // name stays the same.
    const QString dir = path(QStringLiteral("case%1/Lumivane.AppDir").arg(index++));
    makeAppDir(dir, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.0"));
    each.damage(dir);

    EXPECT_EQ(AppDir::isAppDir(dir), each.isAppDir);
    // Looking up from the program's path has to agree with isAppDir asked directly.
    EXPECT_EQ(AppDir::containing(dir + QStringLiteral("/usr/bin/lumivane")).has_value(), each.isAppDir);
    EXPECT_EQ(AppDir::identifierOf(dir).has_value(), each.hasIdentifier);
    EXPECT_EQ(AppDir::versionOf(dir).has_value(), each.hasVersion);
  }
}

}  // namespace
}  // namespace lumivane
