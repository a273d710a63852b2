/*
 * Checks that the config and data folders are made under their XDG base folders with owner-only
 * permissions, and that a folder which already existed is left as it was.
 */
#include "platform/app_paths.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace lumivane {
namespace {

namespace fs = std::filesystem;

class AppPathsTest : public testing::TempDirTest {};

TEST_F(AppPathsTest, DirectoriesAreCreatedForTheOwnerAlone) {
  struct Case {
    const char* variable;
    QString (*directory)();
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME", &AppPaths::configDirectory},
      {"XDG_DATA_HOME", &AppPaths::applicationSupportDirectory},
  };
  // An existing folder keeps the permissions its owner gave it.
  ASSERT_TRUE(QDir().mkpath(path("shared")));
  const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(path("shared"), shared));
  const auto sharedPerms = fs::status(path("shared").toStdString()).permissions();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    // A null result means the variable was unset, which differs from set but empty. It decides
    // below between unsetting and restoring, and that happens before the expectations so that a
    // failure cannot leak the test's value.
    const QByteArray previous = qgetenv(c.variable);
    // Neither the folder named after the variable nor home exists yet, so one call has to create
    // three levels below shared.
    const QString home = path(QStringLiteral("shared/%1/home").arg(c.variable));
    qputenv(c.variable, QFile::encodeName(home));
    const QString directory = c.directory();
    if (previous.isNull()) {
      qunsetenv(c.variable);
    } else {
      qputenv(c.variable, previous);
    }

    EXPECT_EQ(directory, home + "/lumivane");
    for (const QString& created : {directory, home, QFileInfo(home).path()}) {
      EXPECT_EQ(fs::status(created.toStdString()).permissions(), fs::perms::owner_all) << created.toStdString();
    }
    EXPECT_EQ(fs::status(path("shared").toStdString()).permissions(), sharedPerms);
  }
}

}  // namespace
}  // namespace lumivane
