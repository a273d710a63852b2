/*
 * Exercises adding font files to a running process and taking them away again, watching the effect
 * through font lookups and through the change signal. Each test works on its own copy of a face
 * that the pinned set leaves out, so a lookup by name can succeed only through the registration.
 * The registry is one shared instance, so whatever a test registers has to be unregistered before
 * the next one starts.
 */
#include "platform/fonts/font_registry.h"

#include "platform/fonts/font_database.h"
#include "platform/fonts/pinned_fonts.h"
#include "support/temp_dir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

class FontRegistryTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
    copy_ = path(QStringLiteral("serif.ttf"));
    ASSERT_TRUE(QFile::copy(testing::kDejaVuSerifFile, copy_));
  }
  // Runs even when an assertion ends the test early, so the copy does not stay registered for
  // later tests. After a test that already unregistered it, the call just returns false.
  void TearDown() override { FontRegistry::instance().unregisterFile(copy_); }

  QString copy_;
};

TEST_F(FontRegistryTest, RegisteredFileIsFoundUntilUnregistered) {
  QSignalSpy changes(&FontRegistry::instance(), &FontRegistry::registeredFontsChanged);
  // The face must be unknown at the start, or the lookup after registering would prove nothing.
  ASSERT_FALSE(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif")).has_value());

  ASSERT_TRUE(FontRegistry::instance().registerFile(copy_));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_TRUE(FontRegistry::instance().registeredFiles().contains(copy_));
  const auto face = FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif"));
  ASSERT_TRUE(face.has_value());
  // The path ties the face to this copy and not to the installed file of the same font.
  EXPECT_EQ(face->filePath, copy_);
  const auto listed = FontDatabase::installedFaces();
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                          [](const FontFaceInfo& f) { return f.postScriptName == QLatin1String("DejaVuSerif"); }));

  ASSERT_TRUE(FontRegistry::instance().unregisterFile(copy_));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_FALSE(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif")).has_value());
  // The system's fonts stay.
  EXPECT_TRUE(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSans")).has_value());
  // A second removal finds nothing: it reports false and sends no further signal, so the count
  // stays at 2.
  EXPECT_FALSE(FontRegistry::instance().unregisterFile(copy_));
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(FontRegistryTest, UnregisteringOneFileKeepsTheOthers) {
  const QString bold = path(QStringLiteral("serif-bold.ttf"));
  ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"), bold));
  ASSERT_TRUE(FontRegistry::instance().registerFile(copy_));
  ASSERT_TRUE(FontRegistry::instance().registerFile(bold));
  ASSERT_TRUE(FontRegistry::instance().unregisterFile(copy_));
  // Both files are registered when the first goes, so this catches a removal that drops every
  // registered font or rebuilds the set without the remaining one.
  EXPECT_FALSE(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif")).has_value());
  const auto kept = FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif-Bold"));
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->filePath, bold);
  EXPECT_TRUE(FontRegistry::instance().unregisterFile(bold));
}

TEST_F(FontRegistryTest, AFileThatIsNoFontRegistersNoFace) {
  const QString bogus = path(QStringLiteral("bogus.ttf"));
  QFile file(bogus);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a font");
  // Closing flushes the bytes to disk before the registry reads the file.
  file.close();
  // The result is left unchecked; what matters here is that no listed face points at the file.
  FontRegistry::instance().registerFile(bogus);
  const auto faces = FontDatabase::installedFaces();
  EXPECT_TRUE(std::none_of(faces.begin(), faces.end(), [&](const FontFaceInfo& f) { return f.filePath == bogus; }));
  FontRegistry::instance().unregisterFile(bogus);
}

}  // namespace
}  // namespace lumivane
