#include "model/sign/font_id.h"

#include "model/catalogs/font_catalog.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = FontIdKind;

TEST(FontIdTest, ClassifiesEveryForm) {
  struct Case {
    const char* fontId;
    FontIdKind kind;
  };
  const Case cases[] = {
      {"system-heavy", Kind::system()},
      {"device:", Kind::system()},
      {"device:Helvetica-Bold", Kind::device("Helvetica-Bold")},
      {"device: Spaced", Kind::device(" Spaced")},
      {"device:device:", Kind::device("device:")},
      {"Device:Helvetica-Bold", Kind::catalog("Device:Helvetica-Bold")},
      {"DEVICE:", Kind::catalog("DEVICE:")},
      {"System-Heavy", Kind::catalog("System-Heavy")},
      {" system-heavy", Kind::catalog(" system-heavy")},
      {"inter", Kind::catalog("inter")},
      {"", Kind::catalog("")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fontId);
    EXPECT_EQ(classifyFontId(QString::fromUtf8(c.fontId)), c.kind);
  }
}

FontCatalog catalogListing(const QString& id) {
  FontEntry entry;
  entry.id = id;
  entry.previewAsset = id;
  return {QStringLiteral("2024-05-01"), {entry}};
}

struct ResolveCase {
  const char* stored;
  const char* restored;
};

void expectResolved(const FontCatalog& catalog, std::initializer_list<ResolveCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(resolveStoredFontId(QString::fromUtf8(c.stored), catalog), QString::fromUtf8(c.restored));
  }
}

TEST(FontIdTest, RestoresOnlyIdentifiersThatCanStillMeanSomething) {
  expectResolved(catalogListing(QStringLiteral("pixel-8")),
                 {
                     {"system-heavy", "system-heavy"},
                     // A device face that is not installed here is kept: it may come back.
                     {"device:NoSuchFace-Bold", "device:NoSuchFace-Bold"},
                     {"device:", "system-heavy"},
                     {"", "system-heavy"},
                     // Listed but not installed still counts as listed.
                     {"pixel-8", "pixel-8"},
                     {"Pixel-8", "system-heavy"},
                     {"mono-9", "system-heavy"},
                     {"Device:NoSuchFace-Bold", "system-heavy"},
                 });
}

// A catalogue that failed to load says nothing about which fonts exist, so it must not
// turn a user's catalogue font into the default for good.
TEST(FontIdTest, EmptyCatalogueKeepsWellFormedCatalogueIdentifiers) {
  const FontCatalog empty;
  ASSERT_TRUE(empty.isEmpty());
  expectResolved(empty, {
                            {"pixel-8", "pixel-8"},
                            {"mono-9", "mono-9"},
                            {"system-heavy", "system-heavy"},
                            {"device:Helvetica-Bold", "device:Helvetica-Bold"},
                            // Never a catalogue identifier, with or without a catalogue.
                            {"device:", "system-heavy"},
                            {"", "system-heavy"},
                            {"Device:Helvetica-Bold", "system-heavy"},
                            {"Pixel-8", "system-heavy"},
                        });
}

}  // namespace
}  // namespace lumivane
