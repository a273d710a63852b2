/*
 * Checks how a resource is looked up, with the resource folder pointed at a temporary directory
 * through an environment variable.
 */
#include "platform/bundle.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

namespace lumivane {
namespace {

class BundleTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    saved_ = qgetenv(Bundle::kResourceDirVariable);
    qputenv(Bundle::kResourceDirVariable, dir_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv(Bundle::kResourceDirVariable, saved_); }

  void touch(const QString& relative) {
    // Opening a file for writing does not create its parent folders, so they are made first.
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QByteArray saved_;
};

TEST_F(BundleTest, LooksInTheFolderFirstThenAtTheRoot) {
  touch("frames_v1.json");
  EXPECT_EQ(Bundle::resourcePath("frames_v1", "json", "Frames"), path("frames_v1.json"));
  // Both places now hold the file, and the one in the named folder must win.
  touch("Frames/frames_v1.json");
  EXPECT_EQ(Bundle::resourcePath("frames_v1", "json", "Frames"), path("Frames/frames_v1.json"));
  EXPECT_EQ(Bundle::resourcePath("fonts_v1", "json", "Fonts"), std::nullopt);
}

TEST_F(BundleTest, DirectoryWithTheRequestedNameIsNotAResource) {
  // The path exists but is a directory, so a bare existence check would accept it.
  QDir().mkpath(path("Fonts/fonts_v1.json"));
  EXPECT_EQ(Bundle::resourcePath("fonts_v1", "json", "Fonts"), std::nullopt);
}

}  // namespace
}  // namespace lumivane
