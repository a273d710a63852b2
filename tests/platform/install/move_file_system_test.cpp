/*
 * Exercises the file operations behind moving an application, on real files in a scoped home. It
 * covers copying, moving, exchanging, trashing and listing, and checks that failures throw
 * InstallError. Several tests also repeat an operation on a path that is already taken or already
 * gone. The replacement test runs a second thread that polls the destination, to show that it can
 * be reached throughout.
 */
#include "platform/install/move_file_system.h"

#include "platform/install/app_dir_fixture.h"
#include "platform/install/install_error.h"
#include "platform/install/scoped_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace lumivane {
namespace {

using testing::makeAppDir;
using testing::writeFile;

class MoveFileSystemTest : public testing::ScopedHomeTest {
 protected:
  QString downloads() const { return home() + QStringLiteral("/Downloads"); }
  // Constructed with the fixture, before SetUp redirects HOME, so the home folder has to be looked
  // up when a method is called.
  DefaultMoveFileSystem files;
};

TEST_F(MoveFileSystemTest, TheApplicationsFolderIsMadeInTheHome) {
  EXPECT_EQ(files.applicationsDirectory(), home() + QStringLiteral("/Applications"));
  EXPECT_TRUE(QFileInfo(home() + QStringLiteral("/Applications")).isDir());
  EXPECT_EQ(files.applicationsDirectory(), home() + QStringLiteral("/Applications")) << "and found the next time";
}

TEST_F(MoveFileSystemTest, ACopyKeepsLinksAsLinksAndProgramsExecutable) {
  const QString source = downloads() + QStringLiteral("/Lumivane.AppDir");
  makeAppDir(source, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.0"));
  const QString copy = home() + QStringLiteral("/Applications/.Lumivane-move-1.AppDir");
  ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Applications")));

  files.copyItem(source, copy);

  // symLinkTarget gives an absolute path worked out from the link's own place, so a relative link
  // leads into the copy and not back to the source.
  EXPECT_EQ(QFileInfo(copy + QStringLiteral("/AppRun")).symLinkTarget(), copy + QStringLiteral("/usr/bin/lumivane"))
      << "a relative link still points inside the copy";
  EXPECT_EQ(QFile::symLinkTarget(copy + QStringLiteral("/.DirIcon")), copy + QStringLiteral("/lumivane.png"));
  // The raw link text must be relative as well; an absolute link into the copy would pass the
  // checks above.
  EXPECT_EQ(std::filesystem::read_symlink((copy + QStringLiteral("/AppRun")).toStdString()), "usr/bin/lumivane");
  EXPECT_EQ(QFileInfo(copy + QStringLiteral("/usr/bin/lumivane")).permissions(),
            QFileInfo(source + QStringLiteral("/usr/bin/lumivane")).permissions());
  // Asks the system itself whether the program may be executed, beyond comparing permission bits.
  EXPECT_EQ(::access(QFile::encodeName(copy + QStringLiteral("/usr/bin/lumivane")).constData(), X_OK), 0);
  EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/usr/share/lumivane/shaders/board.frag")));

  EXPECT_THROW(files.copyItem(source, copy), InstallError) << "an existing target is never copied over";
  EXPECT_THROW(files.copyItem(downloads() + QStringLiteral("/Missing.AppDir"), copy + QStringLiteral("2")),
               InstallError);
}

TEST_F(MoveFileSystemTest, MovesNeverReplaceAndExistenceCountsDanglingLinks) {
  writeFile(home() + QStringLiteral("/a/file"), "a");
  writeFile(home() + QStringLiteral("/b/file"), "b");
  // The failed move must leave `/a` whole, since the next line moves it to a free name.
  EXPECT_THROW(files.moveItem(home() + QStringLiteral("/a"), home() + QStringLiteral("/b")), InstallError);
  files.moveItem(home() + QStringLiteral("/a"), home() + QStringLiteral("/c"));
  EXPECT_FALSE(files.fileExists(home() + QStringLiteral("/a")));
  EXPECT_TRUE(files.fileExists(home() + QStringLiteral("/c/file")));

  // A check that follows links would call this name free although something occupies it.
  ASSERT_TRUE(QFile::link(home() + QStringLiteral("/nowhere"), home() + QStringLiteral("/dangling")));
  EXPECT_TRUE(files.fileExists(home() + QStringLiteral("/dangling")));

  files.removeItem(home() + QStringLiteral("/c"));
  EXPECT_FALSE(files.fileExists(home() + QStringLiteral("/c")));
}

TEST_F(MoveFileSystemTest, AReplacementExchangesTheTreesSoTheDestinationIsNeverMissing) {
  const QString destination = home() + QStringLiteral("/Applications/Lumivane.AppDir");
  writeFile(destination + QStringLiteral("/marker"), "old");

  // A watcher looks at the destination while it is replaced again and again.
  std::atomic<bool> done = false;
  std::atomic<int> missing = 0;
  // Encoded once before the thread starts, so the watcher only reads finished bytes.
  const QByteArray marker = QFile::encodeName(destination + QStringLiteral("/marker"));
  std::thread watcher([&] {
    while (!done) {
      if (::access(marker.constData(), F_OK) != 0) ++missing;
    }
  });
  // Many rounds give the watcher many chances to hit a gap between taking the old tree away and
  // putting the new one in place.
  for (int round = 0; round < 100; ++round) {
    const QString replacement = home() + QStringLiteral("/Applications/.Lumivane-move-%1.AppDir").arg(round);
    // The round number tells the trees apart: after rounds 0 to 99 the marker must read 99.
    writeFile(replacement + QStringLiteral("/marker"), QByteArray::number(round));
    writeFile(replacement + QStringLiteral("/usr/bin/lumivane"), "program");
    files.replaceItem(destination, replacement);
    // An ASSERT here would return while the watcher is still joinable, and destroying such a
    // thread ends the process.
    EXPECT_FALSE(files.fileExists(replacement)) << "the replaced tree is removed";
  }
  // The watcher loops until this is set, so it must come before join; after join the count is
  // final.
  done = true;
  watcher.join();

  EXPECT_EQ(missing, 0);
  QFile marked(destination + QStringLiteral("/marker"));
  ASSERT_TRUE(marked.open(QIODevice::ReadOnly));
  EXPECT_EQ(marked.readAll(), "99");
  // A missing replacement must throw and leave the destination as it was.
  EXPECT_THROW(files.replaceItem(destination, home() + QStringLiteral("/Applications/.gone")), InstallError);
  EXPECT_TRUE(QFile::exists(destination + QStringLiteral("/marker")));
}

TEST_F(MoveFileSystemTest, TrashedItemsGoToTheHomesTrash) {
  const QString old = downloads() + QStringLiteral("/Lumivane.AppDir");
  makeAppDir(old, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.0"));

  files.trashItem(old);

  EXPECT_FALSE(files.fileExists(old));
  // The desktop trash keeps the item under `files` and a record of the same name plus `.trashinfo`
  // under `info`.
  EXPECT_TRUE(QFileInfo(dataHome() + QStringLiteral("/Trash/files/Lumivane.AppDir/usr/bin/lumivane")).isFile());
  EXPECT_TRUE(QFileInfo(dataHome() + QStringLiteral("/Trash/info/Lumivane.AppDir.trashinfo")).isFile());
  EXPECT_THROW(files.trashItem(old), InstallError);
}

TEST_F(MoveFileSystemTest, DownloadedApplicationsAreTheVisibleAppDirsDirectlyInDownloads) {
  // All of these are made as folders, even notes.txt and the zip, so the name and the depth decide
  // and not the file type.
  for (const char* name : {"Lumivane.AppDir", "Other.AppDir", ".Hidden.AppDir", "notes.txt", "Lumivane.AppDir.zip",
                           "nested/Inner.AppDir"}) {
    ASSERT_TRUE(QDir(downloads()).mkpath(QString::fromUtf8(name)));
  }
  QStringList found = files.downloadedApplications();
  // Sorted first, so the test does not depend on the order of the listing.
  found.sort();
  EXPECT_EQ(found, (QStringList{downloads() + "/Lumivane.AppDir", downloads() + "/Other.AppDir"}));
}

}  // namespace
}  // namespace lumivane
