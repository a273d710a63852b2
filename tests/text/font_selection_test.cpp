/*
 * Checks how a FontSelection turns into a concrete Font. A frozen face is taken first, then the
 * named face with its recommended variant as weight, and when that face is missing the system font
 * at systemWeight, or heavy if none is given. Widths of shaped text serve as evidence where the
 * same look can be reached through different font settings. Equality is tested as well, since a
 * change in any field has to make two selections differ.
 */
#include "text/font_selection.h"

#include "platform/fonts/font_shaping.h"
#include "platform/fonts/pinned_fonts.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const bool kFontsPinned = testing::pinTestFonts().ok;

// Forms a device selection: "Inter" gets the identifier "device:Inter". The variant stays empty
// unless given, so font() then sets no weight.
FontSelection named(const char* postScriptName, std::optional<QString> variant = std::nullopt) {
  FontSelection selection;
  selection.fontId = QStringLiteral("device:") + QLatin1String(postScriptName);
  selection.postScriptName = QString::fromLatin1(postScriptName);
  selection.recommendedVariant = std::move(variant);
  return selection;
}

class FontSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing"; }
};

TEST_F(FontSelectionTest, VariantTextMustBeAWholeFiniteNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Signs, fractions and exponents are accepted: "1e2" gives 100. Surrounding space, trailing text
  // and a decimal comma are refused, as are "nan", "inf" and "1e999", which exceeds the range of a
  // double.
  const Case cases[] = {
      {"700", 700.0}, {"650.5", 650.5}, {"+800", 800.0}, {"1e2", 100.0}, {"-1", -1.0},
      {" 700", {}},   {"700 ", {}},     {"\t700", {}},   {"bold", {}},   {"", {}},
      {"700px", {}},  {"7,5", {}},      {"nan", {}},     {"inf", {}},    {"1e999", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseFontVariant(QString::fromLatin1(c.text)), c.value);
  }
}

TEST_F(FontSelectionTest, SystemHeavyIsTheHeavyInterfaceSans) {
  const FontSelection& heavy = FontSelection::systemHeavy();
  EXPECT_EQ(heavy.fontId, QLatin1String("system-heavy"));
  // Empty fields are what mark the system font: no face name, no frozen face, and no weight, which
  // stands for heavy.
  EXPECT_FALSE(heavy.postScriptName || heavy.systemWeight || heavy.recommendedVariant || heavy.frozenFont);
  EXPECT_TRUE(heavy.supportsVertical);
  EXPECT_EQ(heavy.resolvedRevision, 0);
  EXPECT_FALSE(heavy.usesMonospacedDigits);

  // The preferred sans of the test fonts stops at bold; the heavy weight comes from Inter.
  // Whether through a named instance or the weight axis, it is set like Inter at 800.
  const Font font = heavy.font(40);
  EXPECT_EQ(QFileInfo(font.filePath).fileName(), QLatin1String("Inter-roman.var.ttf"));
  EXPECT_EQ(font.pointSize, 40);
  Font inter800 = named("Inter").font(40);
  inter800.weightAxisValue = kFontWeightHeavy;
  // Compares widths and not Font values, because a named instance and an explicit weight of 800
  // are different values that draw alike.
  EXPECT_DOUBLE_EQ(advanceWidthPoints(font, u"Lights"), advanceWidthPoints(inter800, u"Lights"));
  // Heavier letters are wider, so this fails if the weight is dropped on the way to shaping.
  EXPECT_GT(advanceWidthPoints(font, u"Lights"), advanceWidthPoints(named("Inter").font(40), u"Lights"));

  const Font preview = FontSelection::sidebarPreview().font(40);
  EXPECT_EQ(preview.postScriptName, QLatin1String("DejaVuSans"));
  EXPECT_FALSE(preview.weightAxisValue.has_value());
}

TEST_F(FontSelectionTest, NamedFaceTakesTheRecommendedWeightWhenItIsANumber) {
  struct Case {
    const char* variant;  // null: none
    std::optional<double> weight;
  };
  // Text that is not a plain number leaves the weight unset; the named face is still used.
  const Case cases[] = {{"700", 700.0}, {nullptr, {}}, {" 700", {}}, {"heavy", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant ? c.variant : "(none)");
    const Font font =
        named("Inter", c.variant ? std::optional<QString>(QString::fromLatin1(c.variant)) : std::nullopt).font(30);
    EXPECT_EQ(font.postScriptName, QLatin1String("Inter"));
    EXPECT_EQ(font.weightAxisValue, c.weight);
  }
  const double regular = advanceWidthPoints(named("Inter").font(30), u"Lights");
  // Shows that the weight changes the drawn text and is not merely stored in the Font.
  EXPECT_GT(advanceWidthPoints(named("Inter", QStringLiteral("900")).font(30), u"Lights"), regular);
}

TEST_F(FontSelectionTest, MonospacedDigitsReachTheFont) {
  const FontSelection clock = named("Inter").withMonospacedDigits(true);
  const Font font = clock.font(50);
  EXPECT_TRUE(font.monospacedDigits);
  EXPECT_DOUBLE_EQ(advanceWidthPoints(font, u"1"), advanceWidthPoints(font, u"0"));
  // The control: Inter's ordinary "1" and "0" differ in width, so the equality above is due to the
  // setting.
  EXPECT_NE(advanceWidthPoints(named("Inter").font(50), u"1"), advanceWidthPoints(named("Inter").font(50), u"0"));

  const Font systemClock = FontSelection::systemHeavy().withMonospacedDigits(true).font(50);
  EXPECT_TRUE(systemClock.monospacedDigits);
  EXPECT_DOUBLE_EQ(advanceWidthPoints(systemClock, u"1"), advanceWidthPoints(systemClock, u"0"));
}

TEST_F(FontSelectionTest, MissingFaceFallsBackToTheSystemFontAtItsWeight) {
  // The variant 300 belongs to the missing face and is not carried over to the fallback.
  FontSelection missing = named("NoSuchFace", QStringLiteral("300"));
  EXPECT_EQ(missing.font(20), FontSelection::systemHeavy().font(20));
  // With a regular weight the preferred sans can serve, so the face is DejaVuSans and no longer
  // Inter.
  missing.systemWeight = kFontWeightRegular;
  EXPECT_EQ(missing.font(20).postScriptName, QLatin1String("DejaVuSans"));
}

TEST_F(FontSelectionTest, FrozenFaceIsUsedAsItIsAtAnySize) {
  // Frozen at 12 points and asked for at 33 below: the size follows the request, while the name
  // Inter and the monospaced digits have no effect.
  const Font frozenFace = named("DejaVuSansMono").font(12);
  FontSelection selection = named("Inter");
  selection.frozenFont = std::make_shared<FrozenFont>(FrozenFont{frozenFace});
  const Font font = selection.withMonospacedDigits(true).font(33);
  EXPECT_EQ(font.postScriptName, QLatin1String("DejaVuSansMono"));
  EXPECT_EQ(font.pointSize, 33);
  EXPECT_FALSE(font.monospacedDigits);
}

TEST_F(FontSelectionTest, EqualityComparesEveryField) {
  const FontSelection base = named("Inter");
  // withMonospacedDigits returns a changed copy, so setting the value it already had gives an
  // equal selection.
  EXPECT_EQ(FontSelection::systemHeavy().withMonospacedDigits(false), FontSelection::systemHeavy());
  EXPECT_NE(base.withMonospacedDigits(true), base);

  FontSelection later = base;
  later.resolvedRevision = 1;
  EXPECT_NE(later, base);

  FontSelection weighted = base;
  weighted.systemWeight = kFontWeightRegular;
  EXPECT_NE(weighted, base);

  // Frozen fonts compare by their faces, not by identity.
  FontSelection frozenA = base;
  FontSelection frozenB = base;
  // Two separate allocations with equal contents; comparing the pointers would call them
  // different.
  frozenA.frozenFont = std::make_shared<FrozenFont>(FrozenFont{named("Inter").font(10)});
  frozenB.frozenFont = std::make_shared<FrozenFont>(FrozenFont{named("Inter").font(10)});
  EXPECT_EQ(frozenA, frozenB);
  EXPECT_NE(frozenA, base);
  // The face is the same, but 11 points instead of 10 is enough to tell them apart.
  frozenB.frozenFont = std::make_shared<FrozenFont>(FrozenFont{named("Inter").font(11)});
  EXPECT_NE(frozenA, frozenB);

  EXPECT_NE(FontSelection::sidebarPreview(), FontSelection::systemHeavy());
}

}  // namespace
}  // namespace lumivane
