/*
 * Checks how font faces become the list of device fonts, first on made-up faces given to the
 * arranging step, then on the pinned fonts read through the installed list. The first test needs
 * no font files; the second depends on the pinning done while this file's globals are initialised,
 * before the tests run.
 */
#include "text/device_fonts.h"

#include "platform/fonts/pinned_fonts.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Keeps the outcome instead of failing here, so that the test needing the fonts can report it.
const bool kFontsPinned = testing::pinTestFonts().ok;

FontFaceInfo face(const QString& family, const char* style, const char* postScriptName) {
  FontFaceInfo info;
  info.family = family;
  info.style = QString::fromLatin1(style);
  info.postScriptName = QString::fromLatin1(postScriptName);
  info.filePath = QStringLiteral("/fonts/") + info.postScriptName + QStringLiteral(".ttf");
  return info;
}

TEST(DeviceFontsTest, ArrangesFamiliesInCodePointOrder) {
  const QString emoji = QString::fromUtf16(u"\U0001F600 Faces");
  const QString replacement = QString::fromUtf16(u"\uFFFD Faces");
  // Nine faces go in and six come out: the family starting with a dot, the face without a style
  // and the one without a PostScript name are dropped. The emoji family is given before the
  // replacement one, so keeping the input order would fail. In UTF-16 its lead unit 0xD83D is
  // below 0xFFFD, which makes plain code unit order fail too.
  const std::vector<FontFaceInfo> given = {
      face(QStringLiteral("beta"), "Bold", "Beta-Bold"),
      face(QStringLiteral("Alpha"), "Regular", "Alpha-Regular"),
      face(QStringLiteral(".Hidden UI"), "Regular", "HiddenUI"),
      face(QStringLiteral("beta"), "Regular", "Beta-Regular"),
      face(emoji, "Regular", "Emoji-Regular"),
      face(replacement, "Regular", "Replacement-Regular"),
      face(QStringLiteral("Alpha"), "", "Alpha-NoStyle"),
      face(QStringLiteral("Alpha"), "Italic", ""),
      face(QStringLiteral("Zeta"), "Regular", "Zeta-Regular"),
  };
  const std::vector<DeviceFonts::Face> expected = {
      {QStringLiteral("Alpha-Regular"), QStringLiteral("Alpha"), QStringLiteral("Regular")},
      // Upper case before lower case.
      {QStringLiteral("Zeta-Regular"), QStringLiteral("Zeta"), QStringLiteral("Regular")},
      // Faces of a family keep the order they were given in.
      {QStringLiteral("Beta-Bold"), QStringLiteral("beta"), QStringLiteral("Bold")},
      {QStringLiteral("Beta-Regular"), QStringLiteral("beta"), QStringLiteral("Regular")},
      // U+FFFD before U+1F600, though UTF-16 would put the surrogate pair first.
      {QStringLiteral("Replacement-Regular"), replacement, QStringLiteral("Regular")},
      {QStringLiteral("Emoji-Regular"), emoji, QStringLiteral("Regular")},
  };
  EXPECT_EQ(DeviceFonts::arrange(given), expected);
}

TEST(DeviceFontsTest, ListsThePinnedFacesByFamilyAndWeight) {
  // Stops here when pinning failed, as the exact list below holds only for the pinned set.
  ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
  const auto faces = DeviceFonts::installedFaces();
  QStringList names;
  for (const auto& f : faces) names.push_back(f.postScriptName);
  // Inter's variable font gives its default face and each named instance.
  EXPECT_EQ(names, (QStringList{"DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", "Inter-Thin", "Inter-ExtraLight",
                                "Inter-Light", "Inter", "Inter-Medium", "Inter-SemiBold", "Inter-Bold",
                                "Inter-ExtraBold", "Inter-Black", "NotoColorEmoji"}));
  // A mismatch in the names doesn't end the test, so an empty list must be stopped before front().
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces.front(),
            (DeviceFonts::Face{QStringLiteral("DejaVuSans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Book")}));
}

}  // namespace
}  // namespace lumivane
