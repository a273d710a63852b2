/*
 * Checks how FontRegistrationOwner admits font files to the process-wide registry. A file has to
 * carry the digest of its contents as its name, stay within the size limit, parse as a font and
 * bring a face name that is not taken by other bytes; the answer is then its PostScript name,
 * otherwise nothing. The tests write files with chosen names and bytes, then look at both the
 * answer and the registry. Destroying an owner withdraws its files, which keeps one test's faces
 * out of the next.
 */
#include "text/font_registration_owner.h"

#include "platform/fonts/font_database.h"
#include "platform/fonts/font_registry.h"
#include "platform/fonts/pinned_fonts.h"
#include "support/temp_dir.h"
#include "text/font_test_support.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Evaluated at namespace scope, ahead of the test bodies, and checked in SetUp.
const bool kFontsPinned = testing::pinTestFonts().ok;

class FontRegistrationOwnerTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
    serif_ = testing::fileBytes(testing::kDejaVuSerifFile);
    ASSERT_FALSE(serif_.isEmpty());
    serifDigest_ = sha256HexDigest(serif_);
  }

  // Writes `bytes` into the temporary directory under `name`; "<digest>" in it becomes
  // the bytes' digest.
  QString place(const QByteArray& bytes, QString name = QStringLiteral("<digest>.ttf")) {
    // For example "<digest>.otf" becomes the 64 hex digits followed by ".otf"; a name without the
    // marker is used as it is.
    name.replace(QStringLiteral("<digest>"), sha256HexDigest(bytes));
    const QString file = path(name);
    // ASSERT cannot be used in a function that returns a value, so a failed write is recorded and
    // the path is returned anyway.
    EXPECT_TRUE(testing::writeFile(file, bytes));
    return file;
  }

  // Counts entries rather than testing for presence, so a file registered twice would show as 2.
  qsizetype registrationsOf(const QString& file) const {
    return FontRegistry::instance().registeredFiles().count(file);
  }

  QByteArray serif_;
  QString serifDigest_;
  FontRegistrationOwner owner_;
};

TEST_F(FontRegistrationOwnerTest, RegistersADigestNamedFileOnce) {
  const QString file = place(serif_);
  EXPECT_EQ(owner_.registerFile(file), QStringLiteral("DejaVuSerif"));
  // The repeat gives the same answer without adding a second entry.
  EXPECT_EQ(owner_.registerFile(file), QStringLiteral("DejaVuSerif"));
  EXPECT_EQ(registrationsOf(file), 1);
  const auto face = FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif"));
  ASSERT_TRUE(face.has_value());
  EXPECT_EQ(face->filePath, file);
  EXPECT_EQ(owner_.registeredDigest(QStringLiteral("DejaVuSerif")), serifDigest_);
  // A face this owner did not register has no digest here.
  EXPECT_FALSE(owner_.registeredDigest(QStringLiteral("DejaVuSans")).has_value());
  EXPECT_FALSE(owner_.registeredDigest(QStringLiteral("NoSuchFace")).has_value());
}

TEST_F(FontRegistrationOwnerTest, NameIsComparedLowerCased) {
  // Both the digits and the extension are in upper case here, and both are accepted.
  const QString file = place(serif_, sha256HexDigest(serif_).toUpper() + QStringLiteral(".TTF"));
  EXPECT_EQ(owner_.registerFile(file), QStringLiteral("DejaVuSerif"));
}

TEST_F(FontRegistrationOwnerTest, RefusesFilesWhoseNameDoesNotMatchTheirContents) {
  struct Case {
    const char* what;
    QString name;
  };
  const Case cases[] = {
      {"renamed copy", QStringLiteral("DejaVuSerif.ttf")},
      {"other extension", QStringLiteral("<digest>.otf")},
      {"digest of other bytes", QString(64, QLatin1Char('a')) + QStringLiteral(".ttf")},
      {"digest with a suffix", QStringLiteral("<digest>.ttf.ttf")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bytes are the same good font in each round, so the name alone decides.
    const QString file = place(serif_, c.name);
    EXPECT_FALSE(owner_.registerFile(file).has_value());
    EXPECT_EQ(registrationsOf(file), 0);
  }
  EXPECT_FALSE(owner_.registerFile(path(QStringLiteral("missing.ttf"))).has_value());
  // The name does match these bytes; the refusal comes from contents that are not a font.
  EXPECT_FALSE(owner_.registerFile(place(QByteArray("not a font"))).has_value());
}

TEST_F(FontRegistrationOwnerTest, AFaceNameStaysWithTheFirstFile) {
  const QString first = place(serif_);
  ASSERT_TRUE(owner_.registerFile(first).has_value());
  // Other bytes (one appended) with the same face name.
  const QString second = place(serif_ + QByteArray(1, '\0'));
  // The extra byte gives the file a new digest and thus a correct name of its own, but the face
  // name already belongs to the first file.
  EXPECT_FALSE(owner_.registerFile(second).has_value());
  EXPECT_EQ(registrationsOf(second), 0);
  EXPECT_EQ(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif"))->filePath, first);
  // An identical copy elsewhere answers the face that is already there.
  QDir().mkpath(path(QStringLiteral("copy")));
  const QString copy = path(QStringLiteral("copy/") + serifDigest_ + QStringLiteral(".ttf"));
  ASSERT_TRUE(QFile::copy(first, copy));
  EXPECT_EQ(owner_.registerFile(copy), QStringLiteral("DejaVuSerif"));
  // The digest matches the registered one, so the existing face is answered and the copy's path
  // stays out of the registry.
  EXPECT_EQ(registrationsOf(copy), 0);
}

TEST_F(FontRegistrationOwnerTest, RefusesAFileWhoseFaceNameTheSystemAlreadyHas) {
  // DejaVuSans is among the pinned fonts, so the database knows the face before any owner
  // registers it.
  const QString sans = place(testing::fileBytes(testing::kDejaVuSansFile));
  EXPECT_FALSE(owner_.registerFile(sans).has_value());
  EXPECT_EQ(registrationsOf(sans), 0);
  EXPECT_EQ(QFileInfo(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSans"))->filePath).fileName(),
            QLatin1String("DejaVuSans.ttf"));
}

TEST_F(FontRegistrationOwnerTest, RefusesAFileOverTheLimitBeforeReadingIt) {
  // The constructor argument is the largest size accepted; one byte less than the font makes an
  // otherwise good file too big.
  FontRegistrationOwner small(serif_.size() - 1);
  EXPECT_FALSE(small.registerFile(place(serif_)).has_value());

  // A sparse file just over the catalogue's limit: refused on its size alone.
  const QString huge = path(QString(64, QLatin1Char('0')) + QStringLiteral(".ttf"));
  QFile file(huge);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Sets the length without writing data, so the test need not fill the disk.
  ASSERT_TRUE(file.resize(FontEntry::kMaxByteSize + 1));
  file.close();
  EXPECT_FALSE(owner_.registerFile(huge).has_value());
}

TEST_F(FontRegistrationOwnerTest, GoingAwayUnregistersItsFiles) {
  const QString file = place(serif_);
  {
    // The inner scope ends the owner's life while the font file itself stays on disk.
    FontRegistrationOwner shortLived;
    ASSERT_TRUE(shortLived.registerFile(file).has_value());
    EXPECT_EQ(registrationsOf(file), 1);
  }
  EXPECT_EQ(registrationsOf(file), 0);
  EXPECT_FALSE(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif")).has_value());
}

}  // namespace
}  // namespace lumivane
