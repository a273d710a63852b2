/*
 * Checks how a JSON font manifest becomes a catalogue, and that it is accepted whole or not at
 * all. Most tests start from a valid manifest, change one thing and decode the bytes. decode()
 * turns any of the tested failures into the empty catalogue, while decodeManifest() reports bad
 * bytes by throwing DecodingError. The later tests read files: a fixture points the resource
 * folder at a temporary directory to check the search order, and the last test validates the
 * catalogue that ships with the program.
 */
#include "model/catalogs/font_catalog.h"

#include "platform/bundle.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// 64 hexadecimal digits, the one length the digest rule accepts; the tables below try 63 and 65.
const std::string kDigest(64, 'a');

// Every key is present and passes its rule, so a test that changes one value knows which rule
// caused a rejection. The id also goes into the URL and the preview asset, which keeps two entries
// distinct.
Json validEntry(const std::string& id) {
  return Json{{"id", id},
              {"displayName", "Test Sans"},
              {"scripts", {"latin", "ja"}},
              {"category", "sans-serif"},
              {"recommendedVariant", "700"},
              {"url", "https://fonts.example.org/" + id + ".ttf"},
              {"sha256", kDigest},
              {"byteSize", 4096},
              {"license", "SIL Open Font License 1.1"},
              {"copyright", "Copyright 2020 The Test Sans Authors"},
              {"licenseURL", "https://fonts.example.org/OFL"},
              {"previewAsset", id},
              {"previewText", "Hello"},
              {"supportsVertical", true}};
}

// The braces around the two entries make a JSON array: the library reads a brace list as an object
// only if each item is a pair that starts with a string.
Json validManifest() {
  return Json{{"schemaVersion", 1},
              {"generatedAt", "2024-05-01T12:00:00Z"},
              {"fonts", {validEntry("test-sans"), validEntry("pixel-8")}}};
}

QByteArray bytes(const Json& json) { return QByteArray::fromStdString(json.dump()); }

// True when the bytes give the empty catalogue and nothing of the file survives.
bool loadsEmpty(const QByteArray& data) { return FontCatalog::decode(data) == FontCatalog{}; }

// The first entry of a valid manifest, changed by `edit`.
QByteArray withFirstEntry(const std::function<void(Json&)>& edit) {
  // A fresh manifest on every call keeps one case's edit from leaking into the next.
  Json manifest = validManifest();
  edit(manifest["fonts"][0]);
  return bytes(manifest);
}

TEST(FontCatalogTest, DecodesEveryFieldInFileOrder) {
  const FontCatalog catalog = FontCatalog::decode(bytes(validManifest()));
  ASSERT_FALSE(catalog.isEmpty());
  EXPECT_EQ(catalog.generatedAt, QStringLiteral("2024-05-01T12:00:00Z"));
  ASSERT_EQ(catalog.fonts.size(), 2u);
  EXPECT_EQ(catalog.fonts[1].id, QStringLiteral("pixel-8"));

  const FontEntry& entry = catalog.fonts[0];
  EXPECT_EQ(entry.id, QStringLiteral("test-sans"));
  EXPECT_EQ(entry.displayName, QStringLiteral("Test Sans"));
  EXPECT_EQ(entry.scripts, (std::vector{FontScript::latin, FontScript::japanese}));
  EXPECT_EQ(entry.category, QStringLiteral("sans-serif"));
  EXPECT_EQ(entry.recommendedVariant, QStringLiteral("700"));
  EXPECT_EQ(entry.fileURL, QUrl(QStringLiteral("https://fonts.example.org/test-sans.ttf")));
  EXPECT_EQ(entry.sha256, QString::fromStdString(kDigest));
  EXPECT_EQ(entry.byteSize, 4096);
  EXPECT_EQ(entry.license, QStringLiteral("SIL Open Font License 1.1"));
  EXPECT_EQ(entry.copyright, QStringLiteral("Copyright 2020 The Test Sans Authors"));
  EXPECT_EQ(entry.licenseURL, QUrl(QStringLiteral("https://fonts.example.org/OFL")));
  EXPECT_EQ(entry.previewAsset, QStringLiteral("test-sans"));
  EXPECT_EQ(entry.previewText, QStringLiteral("Hello"));
  EXPECT_TRUE(entry.supportsVertical);
}

TEST(FontCatalogTest, ScriptsUseTheirShortRawStrings) {
  Json entry = validEntry("all-scripts");
  entry["scripts"] = {"latin", "ja", "kr", "sc", "tc"};
  EXPECT_EQ(FontEntry::fromJson(entry).scripts,
            (std::vector{FontScript::latin, FontScript::japanese, FontScript::korean, FontScript::simplifiedChinese,
                         FontScript::traditionalChinese}));
}

TEST(FontCatalogTest, EntryAndManifestEncodeWithTheSameKeys) {
  const auto manifest = FontCatalog::decodeManifest(bytes(validManifest()));
  // Comparing with the original JSON catches a key that is written under another name, which the
  // round trip on the next line would miss if reading and writing shared the mistake.
  EXPECT_EQ(manifest.toJson(), validManifest());
  EXPECT_EQ(FontCatalog::Manifest::fromJson(manifest.toJson()), manifest);
}

TEST(FontCatalogTest, AnyFailedFileCheckGivesTheEmptyCatalogue) {
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
  };
  // The edits work on the root object. Missing, null, wrongly typed and out-of-range values are
  // separate cases because a decoder can handle each on a different path.
  const Case cases[] = {
      {"schema version 2", [](Json& m) { m["schemaVersion"] = 2; }},
      {"schema version 0", [](Json& m) { m["schemaVersion"] = 0; }},
      {"schema version as text", [](Json& m) { m["schemaVersion"] = "1"; }},
      {"schema version fractional", [](Json& m) { m["schemaVersion"] = 1.5; }},
      {"schema version missing", [](Json& m) { m.erase("schemaVersion"); }},
      {"generatedAt empty", [](Json& m) { m["generatedAt"] = ""; }},
      {"generatedAt missing", [](Json& m) { m.erase("generatedAt"); }},
      {"generatedAt null", [](Json& m) { m["generatedAt"] = nullptr; }},
      {"fonts empty", [](Json& m) { m["fonts"] = Json::array(); }},
      {"fonts missing", [](Json& m) { m.erase("fonts"); }},
      {"fonts not an array", [](Json& m) { m["fonts"] = validEntry("test-sans"); }},
      {"an entry not an object", [](Json& m) { m["fonts"].push_back("mono"); }},
      {"duplicate identifiers", [](Json& m) { m["fonts"].push_back(validEntry("test-sans")); }},
      {"root not an object", [](Json& m) { m = Json::array({m}); }},
      // Only the second entry is bad: no entry is dropped on its own.
      {"second entry invalid", [](Json& m) { m["fonts"][1]["category"] = "serif"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json manifest = validManifest();
    c.edit(manifest);
    EXPECT_TRUE(loadsEmpty(bytes(manifest)));
  }
}

TEST(FontCatalogTest, BytesThatAreNotOneJsonValueGiveTheEmptyCatalogue) {
  const QByteArray valid = bytes(validManifest());
  // The shortened copy lacks just its closing brace, and the copy with "x" holds a complete value
  // followed by one extra byte, so the decoder has to check that the input ends there.
  for (const QByteArray& data :
       {QByteArray(), QByteArray("{"), valid.left(valid.size() - 1), valid + "x", QByteArray("\xff\xfe")}) {
    SCOPED_TRACE(data.toStdString());
    EXPECT_TRUE(loadsEmpty(data));
  }
  EXPECT_THROW(FontCatalog::decodeManifest("{"), DecodingError);
}

// The JSON library rejects a number beyond the double range while parsing, with an error
// other than a syntax error; the file still gives the empty catalogue.
TEST(FontCatalogTest, NumbersBeyondTheDoubleRangeGiveTheEmptyCatalogue) {
  struct Case {
    const char* pointer;
    const char* number;
  };
  const Case cases[] = {
      {"/schemaVersion", "1e400"},    {"/schemaVersion", "-1e400"},     {"/generatedAt", "1e999999999"},
      {"/fonts/0/byteSize", "1e400"}, {"/fonts/1/scripts/0", "-1e400"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pointer) + " = " + c.number);
    Json manifest = validManifest();
    // A Json value cannot hold 1e400 as a finite number, so a marker string takes its place. After
    // dumping, the marker is replaced together with its quotes, which leaves a bare number in the
    // text.
    manifest[Json::json_pointer(c.pointer)] = "@number@";
    const QByteArray data = bytes(manifest).replace("\"@number@\"", c.number);
    EXPECT_TRUE(loadsEmpty(data));
    EXPECT_THROW(FontCatalog::decodeManifest(data), DecodingError);
  }
  EXPECT_TRUE(loadsEmpty(R"({"schemaVersion":1e400})"));
}

TEST(FontCatalogTest, EveryEntryKeyIsRequired) {
  const Json entry = validEntry("test-sans");
  // Walking the keys of the valid entry means that a field added to validEntry() is covered here
  // without further work. Each key is tried both absent and null.
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string key = it.key();
    SCOPED_TRACE(key);
    EXPECT_TRUE(loadsEmpty(withFirstEntry([&](Json& e) { e.erase(key); })));
    EXPECT_TRUE(loadsEmpty(withFirstEntry([&](Json& e) { e[key] = nullptr; })));
  }
}

TEST(FontCatalogTest, AnyBrokenEntryRuleEmptiesTheCatalogue) {
  struct Case {
    const char* key;
    Json value;
  };
  const Case cases[] = {
      {"id", "Test-sans"},
      {"id", "test_sans"},
      {"id", "test sans"},
      {"id", ""},
      {"id", "test-sans\n"},
      {"id", "t\u00e9st"},
      {"id", 7},
      {"displayName", "   "},
      {"displayName", " \n\t "},
      {"displayName", ""},
      {"scripts", Json::array()},
      {"scripts", {"latin", "zh"}},
      {"scripts", {"Latin"}},
      {"scripts", "latin"},
      {"category", "serif"},
      {"category", "Sans-Serif"},
      {"category", ""},
      {"recommendedVariant", ""},
      {"recommendedVariant", 700},
      {"url", "http://fonts.example.org/test.ttf"},
      {"url", "ftp://fonts.example.org/test.ttf"},
      {"url", "https:///test.ttf"},
      {"url", "fonts.example.org/test.ttf"},
      {"url", "https://fonts example.org/test.ttf"},
      {"url", ""},
      {"sha256", std::string(63, 'a')},
      {"sha256", std::string(65, 'a')},
      {"sha256", std::string(63, 'a') + "g"},
      {"sha256", " " + std::string(63, 'a')},
      {"sha256", ""},
      {"byteSize", 0},
      {"byteSize", -1},
      {"byteSize", FontEntry::kMaxByteSize + 1},
      {"byteSize", 4096.5},
      {"byteSize", "4096"},
      {"license", " "},
      {"copyright", "\n"},
      {"licenseURL", "http://fonts.example.org/OFL"},
      {"licenseURL", "mailto:fonts@example.org"},
      {"previewAsset", "test-sans.png"},
      {"previewAsset", "Test-sans"},
      {"previewText", "  "},
      {"supportsVertical", "true"},
      {"supportsVertical", 1},
  };
  for (const auto& c : cases) {
    // Many cases share a key, so the trace needs the value as well to tell them apart.
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    EXPECT_TRUE(loadsEmpty(withFirstEntry([&](Json& e) { e[c.key] = c.value; })));
  }
}

TEST(FontCatalogTest, AcceptsWhatTheRulesAllow) {
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
  };
  // These cases mark the accepting side of the limits above: kMaxByteSize passes where one more
  // fails, and 4096.0 passes where 4096.5 fails. Schemes and digests may be in either case, unlike
  // identifiers and categories.
  const Case cases[] = {
      {"upper-case digest", [](Json& e) { e["sha256"] = std::string(32, 'A') + std::string(32, 'f'); }},
      {"upper-case URL scheme", [](Json& e) { e["url"] = "HTTPS://fonts.example.org/a.ttf"; }},
      {"upper-case licence URL scheme", [](Json& e) { e["licenseURL"] = "Https://fonts.example.org/OFL"; }},
      {"unknown key",
       [](Json& e) {
         e["weightAxis"] = {100, 900};
       }},
      {"blank variant (not trimmed)", [](Json& e) { e["recommendedVariant"] = "   "; }},
      {"size at the limit", [](Json& e) { e["byteSize"] = FontEntry::kMaxByteSize; }},
      {"one byte", [](Json& e) { e["byteSize"] = 1; }},
      {"whole number written as a float", [](Json& e) { e["byteSize"] = 4096.0; }},
      {"monospace", [](Json& e) { e["category"] = "monospace"; }},
      {"display", [](Json& e) { e["category"] = "display"; }},
      {"rounded", [](Json& e) { e["category"] = "rounded"; }},
      {"pixel", [](Json& e) { e["category"] = "pixel"; }},
      {"digits and hyphens only", [](Json& e) { e["id"] = e["previewAsset"] = "-8-"; }},
      {"padded names", [](Json& e) { e["displayName"] = "  Test  "; }},
      {"no vertical", [](Json& e) { e["supportsVertical"] = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One rejected entry would empty the catalogue, so a count of 2 shows that the edited entry
    // was accepted.
    EXPECT_EQ(FontCatalog::decode(withFirstEntry(c.edit)).fonts.size(), 2u);
  }

  Json manifest = validManifest();
  // A single space is enough here: generatedAt must not be empty, but it is not trimmed first.
  manifest["generatedAt"] = " ";
  manifest["comment"] = "ignored";
  EXPECT_FALSE(FontCatalog::decode(bytes(manifest)).isEmpty());
}

TEST(FontCatalogTest, ValidateUsesTheGivenSizeLimit) {
  FontEntry entry = FontEntry::fromJson(validEntry("test-sans"));
  // The limit is inclusive: an entry of 4096 bytes passes at 4096 and fails at 4095.
  EXPECT_TRUE(entry.validate(4096));
  EXPECT_FALSE(entry.validate(4095));
}

TEST(FontCatalogTest, EntryLookupIsExact) {
  const FontCatalog catalog = FontCatalog::decode(bytes(validManifest()));
  ASSERT_NE(catalog.entry(QStringLiteral("pixel-8")), nullptr);
  // Comparing addresses shows that the lookup points into the catalogue's own vector, so the
  // pointer is valid only while that vector lives and is not reallocated.
  EXPECT_EQ(catalog.entry(QStringLiteral("pixel-8")), &catalog.fonts[1]);
  EXPECT_EQ(catalog.entry(QStringLiteral("Pixel-8")), nullptr);
  EXPECT_EQ(catalog.entry(QStringLiteral("pixel")), nullptr);
  EXPECT_EQ(catalog.entry(QString()), nullptr);
  EXPECT_EQ(FontCatalog{}.entry(QStringLiteral("pixel-8")), nullptr);
}

// Redirects the resource folder to a temporary directory through an environment variable. The
// variable belongs to the whole process, so its earlier value is saved before each test and put
// back afterwards for the tests that follow.
class BundledFontCatalogTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    // This override hides the base version from the test runner, so it has to be called here,
    // before dir_ is used.
    TempDirTest::SetUp();
    saved_ = qgetenv(Bundle::kResourceDirVariable);
    qputenv(Bundle::kResourceDirVariable, dir_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv(Bundle::kResourceDirVariable, saved_); }

  // Creates the parent folders first, so "Fonts/..." works in an empty directory. The file is
  // closed when the function returns, so its data is on hand for the next load. A failed ASSERT
  // leaves only this helper, not the calling test.
  void write(const QString& relative, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
  }

  QByteArray saved_;
};

TEST_F(BundledFontCatalogTest, ReadsTheFontsFolderFirstThenTheRoot) {
  EXPECT_TRUE(FontCatalog::loadBundled().isEmpty());

  Json atRoot = validManifest();
  // The different text marks which of the two files was read, since they are otherwise equal.
  atRoot["generatedAt"] = "root";
  write("fonts_v1.json", bytes(atRoot));
  EXPECT_EQ(FontCatalog::loadBundled().generatedAt, QStringLiteral("root"));

  write("Fonts/fonts_v1.json", bytes(validManifest()));
  // The same call now gives another result, so loadBundled() reads the files anew each time and
  // keeps no cached copy.
  EXPECT_EQ(FontCatalog::loadBundled().generatedAt, QStringLiteral("2024-05-01T12:00:00Z"));
}

TEST_F(BundledFontCatalogTest, AnInvalidFileIsNotReplacedByOneAtTheRoot) {
  write("fonts_v1.json", bytes(validManifest()));
  // The search stops at the first file that exists, not the first that is valid, so a damaged file
  // in the folder shows up as an empty catalogue instead of being masked by the root copy.
  write("Fonts/fonts_v1.json", "{");
  EXPECT_TRUE(FontCatalog::loadBundled().isEmpty());
}

// The catalogue shipped in resources/ must pass every check, or no catalogue font works.
TEST(ShippedFontCatalogTest, LoadsOnceAndIsUsable) {
  // Held by reference: a copy would have another address, and the identity check below would fail.
  const FontCatalog& catalog = FontCatalog::shared();
  ASSERT_FALSE(catalog.isEmpty());
  EXPECT_EQ(&FontCatalog::shared(), &catalog);
  EXPECT_GE(catalog.fonts.size(), 3u);
  for (const auto& entry : catalog.fonts) {
    SCOPED_TRACE(entry.id.toStdString());
    EXPECT_TRUE(entry.validate(FontEntry::kMaxByteSize));
    // The lookup must return this very entry, which would fail for the second of two entries with
    // the same identifier.
    EXPECT_EQ(catalog.entry(entry.id), &entry);
  }
}

}  // namespace
}  // namespace lumivane
