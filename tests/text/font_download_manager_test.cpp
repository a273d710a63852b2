/*
 * Builds an InstalledFonts manager over a temporary fonts directory and checks which records it
 * keeps, what it writes back and which font it answers for an identifier. Most tests follow one
 * path: put the font file under its digest name, write the JSON record file, then construct the
 * manager, because records are read and pruned during construction. Selecting an installed
 * catalogue font goes further and registers its file through the owner held by the fixture, which
 * makes the face visible in the process-wide font database. Several tests compare the record file
 * byte for byte to show that it was left untouched.
 */
#include "text/installed_fonts.h"

#include "platform/child_process.h"
#include "platform/fonts/font_database.h"
#include "platform/fonts/pinned_fonts.h"
#include "support/temp_dir.h"
#include "text/font_registration_owner.h"
#include "text/font_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

// Pinning happens in a namespace-scope initialiser, ahead of the test bodies that look up faces.
// An assertion cannot be used here, so SetUp reports a failure.
const bool kFontsPinned = testing::pinTestFonts().ok;

constexpr const char* kSerifId = "dejavu-serif";
// Has a catalogue entry with a made-up digest, and no test puts a file on disk for it.
constexpr const char* kListedOnlyId = "listed-only";

// Goes through InstalledFont::toJson so that the tests share the record format of the code under
// test. The size 1000 is not taken from the font file, and the half second in the date is exact in
// binary, so a record that is read and written again can be compared for equality.
Json recordJson(const QString& id, const QString& fileName, const char* postScriptName = "DejaVuSerif") {
  return InstalledFont{id, fileName, QString::fromLatin1(postScriptName), 1000, Date{700'000'000.5}}.toJson();
}

// Holds one catalogue with two fonts, one backed by real bytes and one that is merely listed. The
// managers are locals of the test bodies, so they are destroyed before owner_, to which they hold
// a plain pointer.
class FontDownloadManagerTest : public testing::TempDirTest {
 protected:
  // The base class goes first because path() needs its temporary directory. A fatal failure here
  // keeps the test body from running.
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
    serif_ = testing::fileBytes(testing::kDejaVuSerifFile);
    ASSERT_FALSE(serif_.isEmpty());
    serifFileName_ = sha256HexDigest(serif_) + QStringLiteral(".ttf");
    root_ = path(QStringLiteral("DownloadedFonts"));
    // The catalogue writes its digest in upper case; the file is named in lower case.
    catalog_.generatedAt = QStringLiteral("2024-01-01");
    // The variant "700" and the flag true come back as recommendedVariant and supportsVertical in
    // ResolvesEveryKindOfIdentifier.
    catalog_.fonts = {testing::catalogEntry(QString::fromLatin1(kSerifId), sha256HexDigest(serif_).toUpper(),
                                            serif_.size(), QStringLiteral("700"), true),
                      testing::catalogEntry(QString::fromLatin1(kListedOnlyId), QString(64, QLatin1Char('b')))};
  }

  // Call this after the record file is in place. No argument means a copy of the fixture's
  // catalogue, so a test can build several managers in turn; an explicit FontCatalog{} is a
  // different case and gives a manager without entries.
  std::unique_ptr<InstalledFonts> makeManager(std::optional<FontCatalog> catalog = std::nullopt) {
    InstalledFonts::Options options;
    options.catalog = catalog ? std::move(*catalog) : catalog_;
    options.rootDirectory = root_;
    options.registrationOwner = &owner_;
    return std::make_unique<InstalledFonts>(std::move(options));
  }

  // Puts the serif font where its record says, under the record's identifier.
  void installSerifFile(const QString& id = QString::fromLatin1(kSerifId)) {
    // The layout is root, identifier, digest name: "not-listed" gives
    // DownloadedFonts/not-listed/<digest>.ttf.
    QDir().mkpath(root_ + QLatin1Char('/') + id);
    // A failed ASSERT returns from this helper alone; the test is marked failed but its body
    // carries on.
    ASSERT_TRUE(testing::writeFile(root_ + QLatin1Char('/') + id + QLatin1Char('/') + serifFileName_, serif_));
  }

  // Takes raw bytes so that malformed text and particular spacing reach the disk unchanged.
  void writeRecords(const QByteArray& text) {
    QDir().mkpath(root_);
    ASSERT_TRUE(testing::writeFile(metadataPath(), text));
  }
  void writeRecords(const Json& json) { writeRecords(QByteArray::fromStdString(json.dump())); }
  QString metadataPath() const { return root_ + QStringLiteral("/installed_fonts_v1.json"); }
  Json storedRecords() const {
    const QByteArray text = testing::fileBytes(metadataPath());
    // With exceptions turned off, malformed text yields a discarded value, so a comparison fails
    // instead of throwing.
    return Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
  }

  QByteArray serif_;
  QString serifFileName_;
  QString root_;
  FontCatalog catalog_;
  FontRegistrationOwner owner_;
};

TEST_F(FontDownloadManagerTest, KeepsOnlyUsableRecordsAndRewritesTheFile) {
  installSerifFile();
  installSerifFile(QStringLiteral("not-listed"));
  const Json serif = recordJson(QString::fromLatin1(kSerifId), serifFileName_);
  writeRecords(Json{{kSerifId, serif},
                    // No file.
                    {kListedOnlyId, recordJson(QString::fromLatin1(kListedOnlyId), QString(64, 'b') + ".ttf")},
                    // No catalogue entry.
                    {"not-listed", recordJson(QStringLiteral("not-listed"), serifFileName_)}});
  const auto manager = makeManager();
  ASSERT_EQ(manager->installations().size(), 1u);
  // Compares the whole record, so a field lost or altered between reading and writing shows up
  // here.
  EXPECT_EQ(manager->installations().at(QString::fromLatin1(kSerifId)).toJson(), serif);
  EXPECT_EQ(storedRecords(), (Json{{kSerifId, serif}}));
  // Written compactly.
  EXPECT_FALSE(testing::fileBytes(metadataPath()).contains('\n'));
}

TEST_F(FontDownloadManagerTest, ARewriteThatFailsLeavesTheRecordsOnDisk) {
  installSerifFile();
  // Two records, one of which must be pruned; otherwise the manager would have no reason to write
  // and the failure would not be met.
  const QByteArray original = QByteArray::fromStdString(
      Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)},
           {kListedOnlyId, recordJson(QString::fromLatin1(kListedOnlyId), QString(64, 'b') + ".ttf")}}
          .dump());
  writeRecords(original);
  // The rewrite (dropping the record without a file) meets a full disk.
  const testing::ChildEnd end = testing::runInChild([&] {
    // The limit is set in a child process so that it cannot affect the writes of later tests.
    // Sixteen bytes are too few for even one record. Exit code 2 means the limit could not be set,
    // 3 that the wrong number of records was kept.
    if (!testing::limitFileSize(16, true)) return 2;
    const auto manager = makeManager();
    // The pruned list holds in memory even though it could not be saved.
    return manager->installations().size() == 1 ? 0 : 3;
  });
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(testing::fileBytes(metadataPath()), original);
  // No partly written temporary file may stay behind. The font's own directory is not listed
  // because the filter takes plain files.
  EXPECT_EQ(QDir(root_).entryList(QDir::Files), QStringList{QStringLiteral("installed_fonts_v1.json")});
}

TEST_F(FontDownloadManagerTest, RecordsWithoutFileOrEntryLeaveAnEmptyObject) {
  installSerifFile(QStringLiteral("not-listed"));
  writeRecords(Json{{kListedOnlyId, recordJson(QString::fromLatin1(kListedOnlyId), QString(64, 'b') + ".ttf")},
                    {"not-listed", recordJson(QStringLiteral("not-listed"), serifFileName_)}});
  const auto manager = makeManager();
  EXPECT_TRUE(manager->installations().empty());
  // Pruning the last record writes an empty object rather than deleting the file.
  EXPECT_EQ(testing::fileBytes(metadataPath()), QByteArray("{}"));
}

TEST_F(FontDownloadManagerTest, NeverTrustsPathsFromTheRecordFile) {
  // A proper installation is present throughout, so a refusal below comes from the record and not
  // from a missing font.
  installSerifFile();
  // A font file outside the fonts' directories, under the right digest name.
  ASSERT_TRUE(testing::writeFile(path(serifFileName_), serif_));
  // memberName is the key in the record file, kept apart from the id inside the record so that the
  // two can disagree.
  struct Case {
    const char* what;
    QString memberName;
    Json record;
  };
  // The climbing paths lead to a real file. With the root at <temp>/DownloadedFonts, both
  // "../<digest>.ttf" and "dejavu-serif/../../<digest>.ttf" resolve to <temp>/<digest>.ttf,
  // written above. A check for existence and digest alone would therefore accept them.
  const Case cases[] = {
      {"id differs from its member name", QString::fromLatin1(kSerifId),
       recordJson(QStringLiteral("dejavu-serif-2"), serifFileName_)},
      {"id climbs out of the root", QStringLiteral(".."), recordJson(QStringLiteral(".."), serifFileName_)},
      {"id with a capital", QStringLiteral("DejaVu"), recordJson(QStringLiteral("DejaVu"), serifFileName_)},
      {"file name climbs out", QString::fromLatin1(kSerifId),
       recordJson(QString::fromLatin1(kSerifId), QStringLiteral("../../") + serifFileName_)},
      {"file name is not a digest", QString::fromLatin1(kSerifId),
       recordJson(QString::fromLatin1(kSerifId), QStringLiteral("DejaVuSerif.ttf"))},
      {"digest is not the catalogue's", QString::fromLatin1(kSerifId),
       recordJson(QString::fromLatin1(kSerifId), QString(64, 'c') + ".ttf")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeRecords(Json{{c.memberName.toStdString(), c.record}});
    const auto manager = makeManager();
    EXPECT_TRUE(manager->installations().empty());
    EXPECT_FALSE(manager->isInstalled(c.memberName));
    // Hands the record straight to ensureRegistered, past the pruning at load, so that call has to
    // refuse it by its own checks.
    const auto record = InstalledFont::fromJson(c.record);
    EXPECT_FALSE(manager->ensureRegistered(record));
    EXPECT_EQ(manager->selection(c.memberName), FontSelection::systemHeavy());
  }
}

TEST_F(FontDownloadManagerTest, RefusesAFontDirectoryThatLinksOutOfTheRoot) {
  const QString outside = path(QStringLiteral("elsewhere"));
  QDir().mkpath(outside);
  ASSERT_TRUE(testing::writeFile(outside + QLatin1Char('/') + serifFileName_, serif_));
  QDir().mkpath(root_);
  // Identifier, digest and catalogue entry all match here; the one thing wrong is where the
  // directory leads. The root must exist before the link is made, and the font's directory must
  // not.
  ASSERT_TRUE(QFile::link(outside, root_ + QLatin1Char('/') + QLatin1String(kSerifId)));
  writeRecords(Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)}});
  const auto manager = makeManager();
  EXPECT_EQ(manager->selection(QString::fromLatin1(kSerifId)), FontSelection::systemHeavy());
}

TEST_F(FontDownloadManagerTest, UnreadableRecordFilesAreLeftAlone) {
  installSerifFile();
  // In order: a syntax error, a top level that is not an object, a number beyond the range of a
  // double, fields of the wrong type, and a good record beside an incomplete one.
  const QByteArray cases[] = {
      "{not json",
      "[]",
      R"({"dejavu-serif":{"id":1e400}})",
      R"({"dejavu-serif":{"id":"dejavu-serif","fileName":[],"postScriptName":{},"byteSize":"x"}})",
      // One record missing a key makes the whole file unreadable.
      QByteArray::fromStdString(Json{
          {kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)},
          {"other",
           Json{{"id", "other"}}}}.dump()),
  };
  for (const QByteArray& text : cases) {
    SCOPED_TRACE(text.toStdString());
    writeRecords(text);
    const auto manager = makeManager();
    EXPECT_TRUE(manager->installations().empty());
    // An unreadable file also gives an empty list, but it must not be confused with pruning
    // everything, which would write "{}" over it.
    EXPECT_EQ(testing::fileBytes(metadataPath()), text);
  }
}

TEST_F(FontDownloadManagerTest, AnEmptyCatalogueNeitherPrunesNorRewrites) {
  installSerifFile();
  // Indented by two, while the manager writes compactly, so even a rewrite that kept both records
  // would change the bytes.
  const QByteArray text = QByteArray::fromStdString(
      Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)},
           {kListedOnlyId, recordJson(QString::fromLatin1(kListedOnlyId), QString(64, 'b') + ".ttf")}}
          .dump(2));
  writeRecords(text);
  // Measured against no entries, both records would count as unlisted. The empty catalogue is
  // treated as no information, so even the record without a file stays.
  const auto manager = makeManager(FontCatalog{});
  EXPECT_EQ(testing::fileBytes(metadataPath()), text);
  EXPECT_EQ(manager->installations().size(), 2u);
  // Nothing it can vouch for is drawn.
  EXPECT_EQ(manager->selection(QString::fromLatin1(kSerifId)), FontSelection::systemHeavy());
  EXPECT_EQ(manager->displayName(QString::fromLatin1(kSerifId)), QLatin1String("System Heavy"));

  // With the catalogue back, the installed font is there again.
  const auto later = makeManager();
  // Works because the earlier manager left the record file alone.
  EXPECT_EQ(later->selection(QString::fromLatin1(kSerifId)).postScriptName, QStringLiteral("DejaVuSerif"));
}

TEST_F(FontDownloadManagerTest, ResolvesEveryKindOfIdentifier) {
  installSerifFile();
  writeRecords(Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)}});
  const auto manager = makeManager();
  const FontSelection& fallback = FontSelection::systemHeavy();

  // Equality also covers resolvedRevision, which both expected values leave at its default. The
  // device rows below stand before the kSerifId row, whose selection registers a font.
  FontSelection device;
  device.fontId = QStringLiteral("device:DejaVuSans-Bold");
  device.postScriptName = QStringLiteral("DejaVuSans-Bold");
  FontSelection catalogFont;
  catalogFont.fontId = QString::fromLatin1(kSerifId);
  catalogFont.postScriptName = QStringLiteral("DejaVuSerif");
  catalogFont.recommendedVariant = QStringLiteral("700");
  catalogFont.supportsVertical = true;

  struct Case {
    const char* fontId;
    FontSelection selection;
    const char* label;
  };
  // The "device:" prefix is matched with its case and needs a name after it. A device face that
  // cannot be found keeps its name in the label, while its selection is the fallback; other
  // identifiers that cannot be resolved are labelled as the system font.
  const Case cases[] = {
      {"system-heavy", fallback, "System Heavy"},
      {"device:", fallback, "System Heavy"},
      {"device:DejaVuSans-Bold", device, "DejaVuSans-Bold"},
      {"device:NoSuchFace", fallback, "Unavailable — NoSuchFace"},
      {"Device:DejaVuSans-Bold", fallback, "System Heavy"},  // a catalogue identifier
      {kSerifId, catalogFont, "Display dejavu-serif"},
      {kListedOnlyId, fallback, "System Heavy"},  // listed, not installed
      {"unknown-font", fallback, "System Heavy"},
      {"", fallback, "System Heavy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontId);
    const QString fontId = QString::fromUtf8(c.fontId);
    EXPECT_EQ(manager->selection(fontId), c.selection);
    EXPECT_EQ(manager->displayName(fontId), QString::fromUtf8(c.label));
  }
  // The catalogue font draws with its own face, at the catalogue's weight.
  const Font font = manager->selection(QString::fromLatin1(kSerifId)).font(24);
  EXPECT_EQ(font.postScriptName, QLatin1String("DejaVuSerif"));
  // The catalogue's text "700" arrives as the number 700.0.
  EXPECT_EQ(font.weightAxisValue, 700.0);
}

TEST_F(FontDownloadManagerTest, LabelsNeverRegister) {
  installSerifFile();
  writeRecords(Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)}});
  const auto manager = makeManager();
  EXPECT_EQ(manager->displayName(QString::fromLatin1(kSerifId)), QLatin1String("Display dejavu-serif"));
  // The label comes from the catalogue entry, so asking for it must leave the database alone. This
  // also relies on owners from earlier tests having unregistered the same face when they were
  // destroyed.
  EXPECT_FALSE(FontDatabase::faceByPostScriptName(QStringLiteral("DejaVuSerif")).has_value());
}

TEST_F(FontDownloadManagerTest, ARecordNamingAnotherFaceDrawsWithTheSystemFont) {
  installSerifFile();
  writeRecords(Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_, "NotTheFace")}});
  const auto manager = makeManager();
  const FontSelection selection = manager->selection(QString::fromLatin1(kSerifId));
  // The selection repeats the record's name without checking it against the file; the mismatch
  // takes effect in font(), which finds no such face and falls back.
  EXPECT_EQ(selection.postScriptName, QStringLiteral("NotTheFace"));
  EXPECT_EQ(selection.font(20), FontSelection::systemHeavy().font(20));
}

TEST_F(FontDownloadManagerTest, RegistrationRaisesTheRevisionOfDeviceSelections) {
  installSerifFile();
  writeRecords(Json{{kSerifId, recordJson(QString::fromLatin1(kSerifId), serifFileName_)}});
  const auto manager = makeManager();
  // Taken before the serif font is first selected, because that selection registers it and so
  // raises the revision.
  const FontSelection before = manager->selection(QStringLiteral("device:DejaVuSans"));
  ASSERT_NE(manager->selection(QString::fromLatin1(kSerifId)), FontSelection::systemHeavy());
  // Attached after the registration and still sees its signal, since the change is announced
  // through a posted event. sendPostedEvents delivers it without an event loop.
  QSignalSpy changes(manager.get(), &ObservableObject::didChange);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager->resolvedFontRevision(), before.resolvedRevision + 1);
  EXPECT_EQ(changes.count(), 1);
  const FontSelection after = manager->selection(QStringLiteral("device:DejaVuSans"));
  // The same face compares unequal because the revision is part of equality, so whoever holds the
  // old selection can tell that it is out of date.
  EXPECT_NE(after, before);
  EXPECT_EQ(after.resolvedRevision, before.resolvedRevision + 1);
  // Registered once: selecting again changes nothing.
  manager->selection(QString::fromLatin1(kSerifId));
  // Delivers anything the second selection might have queued; without this a needless revision
  // would go unnoticed.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(manager->resolvedFontRevision(), after.resolvedRevision);
}

TEST_F(FontDownloadManagerTest, DefaultRootIsInTheApplicationData) {
  // A null array means the variable was not set, which the end of the test restores by unsetting
  // it instead of leaving it empty.
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
  // EXPECT rather than ASSERT, so that the environment is restored even when the paths differ.
  EXPECT_EQ(InstalledFonts::defaultRootDirectory(), path(QStringLiteral("data/lumivane/DownloadedFonts")));
  if (saved.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", saved);
  }
}

}  // namespace
}  // namespace lumivane
