/*
 * Installs a menu entry for an application directory in the scoped home and reads the written file
 * back. The entry must carry absolute paths into that directory, take its other values from the
 * directory's own entry, and be overwritten by a second call.
 */
#include "platform/install/launcher_entry.h"

#include "platform/install/app_dir_fixture.h"
#include "platform/install/desktop_entry.h"
#include "platform/install/scoped_home.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class LauncherEntryTest : public testing::ScopedHomeTest {};

TEST_F(LauncherEntryTest, ListsTheInstalledCopyInTheApplicationsMenu) {
  const QString installed = home() + QStringLiteral("/Applications/Lumivane.AppDir");
  testing::makeAppDir(installed, QStringLiteral("app.lumivane.Lumivane"), QStringLiteral("0.1.0"));

  QString error;
  ASSERT_TRUE(installLauncherEntry(installed, &error)) << error.toStdString();

  const QString written = dataHome() + QStringLiteral("/applications/app.lumivane.Lumivane.desktop");
  const auto values = readDesktopEntry(written);
  ASSERT_TRUE(values);
  // Exec is a quoted command, whereas TryExec below is the bare path.
  EXPECT_EQ(values->at("Exec"), "\"" + installed + "/AppRun\"");
  EXPECT_EQ(values->at("TryExec"), installed + "/AppRun");
  EXPECT_EQ(values->at("Icon"), installed + "/lumivane.png");
  EXPECT_EQ(values->at("Name"), "Lumivane");
  EXPECT_EQ(values->at("X-Lumivane-Version"), "0.1.0");
  // The menu file has to be readable by others, too.
  EXPECT_TRUE(QFileInfo(written).permissions().testFlag(QFileDevice::ReadOther));

  // A later move writes it anew.
  testing::writeFile(installed + QStringLiteral("/app.lumivane.Lumivane.desktop"),
                     "[Desktop Entry]\nName=Lumivane\nIcon=lumivane\nX-Lumivane-Version=0.2.0\n");
  ASSERT_TRUE(installLauncherEntry(installed));
  EXPECT_EQ(readDesktopEntry(written)->at("X-Lumivane-Version"), "0.2.0");

  // A directory that does not exist is reported by the return value; the error text is optional.
  EXPECT_FALSE(installLauncherEntry(home() + QStringLiteral("/Downloads/Nothing.AppDir")));
}

}  // namespace
}  // namespace lumivane
