/*
 * Checks how FontDatabase finds faces, by PostScript name, by family with a style or weight, and
 * as the system's interface font, and how it replaces a font that is too heavy. The expected names
 * and weights hold only for a fixed set of font files, so that set is pinned once, before the
 * tests run, and the fixture stops a test when pinning failed. A PostScript name leads back to one
 * face, which some tests use to cross-check a result.
 */
#include "platform/fonts/font_database.h"

#include "platform/fonts/pinned_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace lumivane {
namespace {

// Initialised at namespace scope, so the fonts are pinned before the first test makes a lookup.
const bool kFontsPinned = testing::pinTestFonts().ok;

class FontDatabaseTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp() keeps the test body from running, so missing files are reported as
  // such and not as a series of wrong faces.
  void SetUp() override { ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing"; }
};

TEST_F(FontDatabaseTest, FindsPinnedFacesByExactPostScriptName) {
  struct Case {
    const char* postScriptName;
    const char* fileName;  // empty: no face
    const char* family;
    double weight;
  };
  const Case cases[] = {
      {"DejaVuSans", "DejaVuSans.ttf", "DejaVu Sans", 400},
      {"DejaVuSans-Bold", "DejaVuSans-Bold.ttf", "DejaVu Sans", 700},
      {"DejaVuSansMono", "DejaVuSansMono.ttf", "DejaVu Sans Mono", 400},
      {"Inter", "Inter-roman.var.ttf", "Inter", 400},
      // A named instance of the variable font, under FreeType's name for it.
      {"Inter-Black", "Inter-roman.var.ttf", "Inter", 900},
      // fontconfig matches names without regard to case; a face's name must match exactly.
      {"dejavusans", "", "", 0},
      {"DejaVuSerif", "", "", 0},  // installed on the machine, but not pinned
      {"", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.postScriptName);
    const auto face = FontDatabase::faceByPostScriptName(QString::fromLatin1(c.postScriptName));
    // A lookup that must fail leaves no face to read, so the remaining checks are skipped.
    if (*c.fileName == '\0') {
      EXPECT_FALSE(face.has_value());
      continue;
    }
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->postScriptName, QLatin1String(c.postScriptName));
    EXPECT_EQ(QFileInfo(face->filePath).fileName(), QLatin1String(c.fileName));
    EXPECT_EQ(face->family, QLatin1String(c.family));
    EXPECT_EQ(face->weight, c.weight);
    // A face found by name is a fixed one even when its file is a variable font: Inter and
    // Inter-Black share a file but have the weights 400 and 900.
    EXPECT_FALSE(face->variable);
  }
}

TEST_F(FontDatabaseTest, SystemFaceReachesTheWeightAskedFor) {
  // DejaVu Sans is the preferred interface sans but stops at bold; the heavy weight comes
  // from the next family that reaches it, Inter's variable face.
  const auto heavy = FontDatabase::systemFace(kFontWeightHeavy);
  ASSERT_TRUE(heavy.has_value());
  EXPECT_EQ(heavy->family, QLatin1String("Inter"));
  EXPECT_GE(heavy->weight, kFontWeightHeavy);
  EXPECT_FALSE(heavy->italic);

  // DejaVu Sans reaches this weight itself, so the preferred family is kept.
  const auto regular = FontDatabase::systemFace(kFontWeightRegular);
  ASSERT_TRUE(regular.has_value());
  EXPECT_EQ(regular->postScriptName, QLatin1String("DejaVuSans"));
}

TEST_F(FontDatabaseTest, InstalledFacesAreOpenableAndListedOncePerName) {
  const auto faces = FontDatabase::installedFaces();
  QStringList names;
  for (const auto& face : faces) {
    // The lookup gives an optional, and an empty one never equals a face, so a listed name that
    // cannot be found again fails here too.
    EXPECT_EQ(FontDatabase::faceByPostScriptName(face.postScriptName), face) << face.postScriptName.toStdString();
    names.push_back(face.postScriptName);
  }
  // removeDuplicates() returns how many entries it took out; 0 means that no two faces share a
  // name.
  EXPECT_EQ(names.removeDuplicates(), 0);
  for (const char* expected : {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", "Inter", "Inter-Black"}) {
    EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected;
  }
}

// A style that the family has wins over the weight: "Bold" asked for at 400 gives the bold face,
// and "Book" at 700 the regular one. The weight decides when the style is empty or unknown. Family
// names match without regard to case, unlike PostScript names, and an unknown family gives no face
// instead of a substitute.
TEST_F(FontDatabaseTest, FindsAFaceOfAFamilyByStyleOrWeight) {
  struct Case {
    const char* family;
    const char* style;
    double weight;
    bool italic;
    const char* postScriptName;  // empty: no face
  };
  const Case cases[] = {
      {"DejaVu Sans", "Bold", 400, false, "DejaVuSans-Bold"},
      {"DejaVu Sans", "Book", 700, false, "DejaVuSans"},
      {"DejaVu Sans", "", 700, false, "DejaVuSans-Bold"},
      {"DejaVu Sans", "No Such Style", 400, false, "DejaVuSans"},
      {"dejavu sans mono", "", 400, false, "DejaVuSansMono"},
      {"No Such Family", "Regular", 400, false, ""},
      {"", "", 400, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " / " + c.style);
    const auto face =
        FontDatabase::faceInFamily(QString::fromLatin1(c.family), QString::fromLatin1(c.style), c.weight, c.italic);
    if (*c.postScriptName == '\0') {
      EXPECT_FALSE(face.has_value());
    } else {
      ASSERT_TRUE(face.has_value());
      EXPECT_EQ(face->postScriptName, QLatin1String(c.postScriptName));
    }
  }
}

// The limit is inclusive: DejaVuSans-Bold weighs 700 and stays under a limit of 700. It is also no
// guarantee, since DejaVuSansMono at 400 is kept under a limit of 100 for want of a lighter face.
TEST_F(FontDatabaseTest, FontsHeavierThanAWeightGiveWayToALighterFaceOfTheirFamily) {
  struct Case {
    const char* postScriptName;
    std::optional<double> weightAxisValue;
    double weight;
    const char* lighterName;
    std::optional<double> lighterAxisValue;
  };
  const Case cases[] = {
      // Named faces: the face of the family closest to the weight, never a heavier one.
      {"Inter-ExtraBold", std::nullopt, kFontWeightMedium, "Inter-Medium", std::nullopt},
      {"DejaVuSans-Bold", std::nullopt, kFontWeightMedium, "DejaVuSans", std::nullopt},
      {"DejaVuSans-Bold", std::nullopt, 700, "DejaVuSans-Bold", std::nullopt},
      {"DejaVuSans", std::nullopt, kFontWeightMedium, "DejaVuSans", std::nullopt},
      // A family with no lighter face keeps the face it has.
      {"DejaVuSansMono", std::nullopt, 100, "DejaVuSansMono", std::nullopt},
      // A variable face set by its weight axis keeps its file, the axis lowered to the weight.
      {"Inter", 800, kFontWeightMedium, "Inter", kFontWeightMedium},
      {"Inter", 300, kFontWeightMedium, "Inter", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.postScriptName << " under " << c.weight);
    const auto face = FontDatabase::faceByPostScriptName(QString::fromLatin1(c.postScriptName));
    ASSERT_TRUE(face.has_value());
    Font font;
    font.postScriptName = face->postScriptName;
    font.filePath = face->filePath;
    font.faceIndex = face->faceIndex;
    font.pointSize = 9.5;
    // This value picks the path: without it the font is swapped for another named face, with it
    // only the axis is lowered, and an axis already below the limit, such as 300, is left alone.
    font.weightAxisValue = c.weightAxisValue;
    font.monospacedDigits = true;
    const Font lighter = FontDatabase::noHeavierThan(font, c.weight);
    EXPECT_EQ(lighter.postScriptName, QLatin1String(c.lighterName));
    EXPECT_EQ(lighter.weightAxisValue, c.lighterAxisValue);
    // The name and the file have to change together, or the font would name one face and load
    // another.
    EXPECT_EQ(FontDatabase::faceByPostScriptName(lighter.postScriptName)->filePath, lighter.filePath);
    // The size and the digit setting have nothing to do with weight and must survive the swap.
    EXPECT_EQ(lighter.pointSize, 9.5);
    EXPECT_TRUE(lighter.monospacedDigits);
  }
  // A font no face is known for stays as it is.
  Font unknown;
  // Only the path and the size are set, so there is no PostScript name to find a family by, and
  // the whole font must come back equal.
  unknown.filePath = QStringLiteral("/nowhere/font.ttf");
  unknown.pointSize = 12;
  EXPECT_EQ(FontDatabase::noHeavierThan(unknown, kFontWeightRegular), unknown);
}

// The name is read from the font itself, not looked up among the pinned faces: DejaVuSerif is a
// name that faceByPostScriptName() does not find. Reading by path and reading the same bytes from
// memory must agree, and unreadable data or a missing file gives an empty name.
TEST_F(FontDatabaseTest, ReadsThePostScriptNameOfAFontFile) {
  EXPECT_EQ(FontDatabase::postScriptNameOfFontFile(testing::kDejaVuSerifFile), QLatin1String("DejaVuSerif"));
  QFile file(testing::kDejaVuSerifFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(FontDatabase::postScriptNameOfFontData(file.readAll()), QLatin1String("DejaVuSerif"));
  EXPECT_TRUE(FontDatabase::postScriptNameOfFontData(QByteArray("not a font")).isEmpty());
  EXPECT_TRUE(FontDatabase::postScriptNameOfFontFile(QStringLiteral("/nonexistent/font.ttf")).isEmpty());
}

}  // namespace
}  // namespace lumivane
