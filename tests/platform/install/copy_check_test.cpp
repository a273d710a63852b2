/*
 * Compares a directory tree with a copy of it that was altered in one known way. Each case builds
 * a fresh source, copies it with its links intact, applies one change to the copy and expects the
 * status for that kind of difference. A copy that does not exist at all is checked last.
 */
#include "platform/install/copy_check.h"

#include "platform/install/app_dir_fixture.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace lumivane {
namespace {

using testing::makeAppDir;
using testing::writeFile;

class CopyCheckTest : public testing::TempDirTest {};

TEST_F(CopyCheckTest, ACopyMatchesOnlyWithTheSameEntriesSizesAndProgram) {
  const struct {
    const char* name;
    std::function<void(const QString& copy)> change;
    CopyCheckStatus expected;
  } cases[] = {
      {"exact copy", [](const QString&) {}, CopyCheckStatus::matches},
      {"a file missing", [](const QString& copy) { QFile::remove(copy + "/usr/share/lumivane/shaders/board.frag"); },
       CopyCheckStatus::entriesDiffer},
      {"an extra hidden file", [](const QString& copy) { writeFile(copy + "/usr/.extra", "x"); },
       CopyCheckStatus::entriesDiffer},
      {"a link copied as a file",
       [](const QString& copy) {
         // The link goes first, as writing through it would change the program it points to. The
         // new file's text is the old link target, so the kind of entry is what differs.
         QFile::remove(copy + "/AppRun");
         writeFile(copy + "/AppRun", "usr/bin/lumivane");
       },
       CopyCheckStatus::entriesDiffer},
      {"a link pointing elsewhere",
       [](const QString& copy) {
         QFile::remove(copy + "/.DirIcon");
         QFile::link("usr/bin/lumivane", copy + "/.DirIcon");
       },
       CopyCheckStatus::entriesDiffer},
      {"a file cut short",
       [](const QString& copy) { writeFile(copy + "/usr/share/lumivane/shaders/board.frag", "void"); },
       CopyCheckStatus::sizesDiffer},
      {"the program changed, same size",
       [](const QString& copy) {
         // The literal is split because `\x7fE` would be read as one longer hex escape, E being a
         // hex digit.
         writeFile(copy + "/usr/bin/lumivane",
                   "\x7f"
                   "ELF progrAm",
                   QFileDevice::ReadOwner | QFileDevice::ExeOwner);
       },
       CopyCheckStatus::programDiffers},
  };
  int index = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Both paths use the same index, which is raised only after the second, so source and copy
    // share a folder.
    const QString source = path(QStringLiteral("%1/source.AppDir").arg(index));
    const QString copy = path(QStringLiteral("%1/copy.AppDir").arg(index++));
    makeAppDir(source, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("1.0"));
    // Without copy_symlinks the links would be followed and copied as files, and even the exact
    // copy would differ.
    std::filesystem::copy(source.toStdString(), copy.toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    each.change(copy);

    EXPECT_EQ(checkCopy(source, copy), each.expected);
  }
  // The first case's source is still intact, because the changes are made to the copies.
  EXPECT_EQ(checkCopy(path(QStringLiteral("0/source.AppDir")), path(QStringLiteral("missing.AppDir"))),
            CopyCheckStatus::entriesDiffer);
}

}  // namespace
}  // namespace lumivane
