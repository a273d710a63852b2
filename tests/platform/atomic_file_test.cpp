/*
 * Checks that a file is replaced as a whole or not at all, by way of a temporary in the same
 * folder that takes the target's place once complete. Failures are made for real: a child process
 * lowers its own file size limit, so a write either fails or kills the child midway. The parent
 * then inspects the folder for the old contents and for leftovers, which removeStaleTemporaryFiles
 * clears at the next start.
 */
#include "platform/atomic_file.h"

#include "child_process.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <filesystem>

namespace lumivane {
namespace {

namespace fs = std::filesystem;
using testing::runInChild;

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

class AtomicFileTest : public testing::TempDirTest {
 protected:
  QString target() const { return path("settings.json"); }

  static void writePlainly(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  static QByteArray contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
  }
  // Hidden files are listed too, so a temporary with a leading dot would not escape the checks.
  QStringList folder() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  static fs::perms permissions(const QString& file) { return fs::status(file.toStdString()).permissions(); }
};

TEST_F(AtomicFileTest, WritesTheBytesWithExactlyThePermissionsAsked) {
  struct Case {
    const char* name;
    bool hasOldFile;
    QFileDevice::Permissions permissions;
    fs::perms expected;
  };
  using P = QFileDevice::Permission;
  const Case cases[] = {
      {"new file", false, kOwnerOnly, fs::perms::owner_read | fs::perms::owner_write},
      {"replaces a readable file", true, kOwnerOnly, fs::perms::owner_read | fs::perms::owner_write},
      // The process's umask (077 here) does not narrow what is asked.
      {"shared file", true, kOwnerOnly | P::ReadGroup | P::ReadOther,
       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
  };
  // The mask belongs to the whole process, so it is put back after the loop. Under 077 a file
  // created with 0644 would end up as 0600, which the last case would notice.
  const mode_t previousMask = ::umask(077);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(target());
    if (c.hasOldFile) {
      // "new" is shorter than this text, so overwriting in place without truncating would leave
      // the old tail visible.
      writePlainly(target(), "a longer old content that must not show through");
      QFile::setPermissions(target(), kOwnerOnly | P::ReadGroup | P::ReadOther);
    }
    QString error;
    EXPECT_TRUE(writeFileAtomically(target(), "new", c.permissions, &error)) << error.toStdString();
    EXPECT_EQ(contents(target()), "new");
    EXPECT_EQ(permissions(target()), c.expected);
    EXPECT_EQ(folder(), QStringList{"settings.json"});  // no temporary is left
  }
  ::umask(previousMask);
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  struct Case {
    const char* name;
    qsizetype size;
    rlim_t limit;
  };
  // The sizes are 40 bytes against a limit of 8, and 1,048,576 against 65,536, where a sixteenth
  // of the data fits.
  const Case cases[] = {
      {"small write, nothing fits", 40, 8},
      {"large write, a part fits", 1 << 20, 64 << 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writePlainly(target(), "old contents");
    const QByteArray bytes(c.size, 'x');
    // The limit and the signal setting apply to a whole process, so they are confined to a child
    // and the parent can go on writing files.
    const auto end = runInChild([&] {
      if (!testing::limitFileSize(c.limit, /*failWrites=*/true)) return 3;
      QString error;
      if (writeFileAtomically(target(), bytes, kOwnerOnly, &error)) return 1;
      return error.isEmpty() ? 2 : 0;
    });
    EXPECT_EQ(end.exitCode, 0) << "1: reported success, 2: no error text, 3: no limit";
    EXPECT_EQ(contents(target()), "old contents");
    EXPECT_EQ(folder(), QStringList{"settings.json"});
  }
}

TEST_F(AtomicFileTest, TemporaryOfAKilledWriteIsRemovedAtStartAndNothingElse) {
  writePlainly(target(), "old contents");
  // Near misses for the clean-up: a temporary of another file, another ending, and suffixes of
  // seven and four characters.
  const QStringList bystanders{"other.json.tmp-Ab12Cd", "settings.json.bak", "settings.json.tmp-notmine",
                               "settings.json.tmp-Ab12"};
  for (const auto& name : bystanders) writePlainly(path(name), "keep");

  const auto end = runInChild([&] {
    if (!testing::limitFileSize(8, /*failWrites=*/false)) return 3;
    (void)writeFileAtomically(target(), QByteArray(1024, 'x'), kOwnerOnly);
    return 0;
  });
  ASSERT_EQ(end.signal, SIGXFSZ);
  // Four bystanders, the target and the temporary make six files. Without the temporary the
  // clean-up below would have nothing to prove.
  ASSERT_EQ(folder().size(), bystanders.size() + 2) << "the killed write left no temporary";

  EXPECT_EQ(removeStaleTemporaryFiles(target()), 1);
  QStringList expected = bystanders + QStringList{"settings.json"};
  // folder() lists by name, so the expected list needs the same order.
  expected.sort();
  EXPECT_EQ(folder(), expected);
  EXPECT_EQ(contents(target()), "old contents");
}

TEST_F(AtomicFileTest, ALinkedFileStaysLinked) {
  ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
  writePlainly(path("elsewhere/settings.json"), "old");
  ASSERT_TRUE(QFile::link(path("elsewhere/settings.json"), target()));
  ASSERT_TRUE(writeFileAtomically(target(), "new", kOwnerOnly));
  // A rename over the link itself would turn it into a plain file and leave the linked file with
  // its old contents.
  EXPECT_TRUE(fs::is_symlink(target().toStdString()));
  EXPECT_EQ(contents(path("elsewhere/settings.json")), "new");
}

TEST_F(AtomicFileTest, AMissingFolderIsReportedAndNotCreated) {
  QString error;
  EXPECT_FALSE(writeFileAtomically(path("missing/settings.json"), "new", kOwnerOnly, &error));
  EXPECT_TRUE(error.contains(path("missing/settings.json"))) << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

}  // namespace
}  // namespace lumivane
