/*
 * Covers reading a desktop entry, quoting a program path for its Exec key, and putting installed
 * paths into an existing entry. The tests work on strings alone, so no file or fixture is
 * involved. Expected texts are compared whole where the position of a key matters.
 */
#include "platform/install/desktop_entry.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(DesktopEntry, ReadsOnlyTheDesktopEntryGroup) {
  const auto values = parseDesktopEntry(
      "# made by hand\n"
      "[Desktop Action New]\nName=Not this one\n\n"
      "[Desktop Entry]\n"
      "Name = Lumivane\n"
      "Name[de]=Lumivane DE\n"
      "Comment=A\\sprogrammable\\nsign\n"
      "Name=Second\n"
      "broken line\n"
      "X-Lumivane-Version=1.10\n"
      "[Other]\nX-Lumivane-Version=9\n");
  ASSERT_TRUE(values);
  EXPECT_EQ(values->at("Name"), "Lumivane") << "the first of repeated keys counts";
  EXPECT_EQ(values->at("Name[de]"), "Lumivane DE");
  EXPECT_EQ(values->at("Comment"), "A programmable\nsign");
  EXPECT_EQ(values->at("X-Lumivane-Version"), "1.10");
  // Name, Name[de], Comment and the version make four; the repeated Name, the broken line and the
  // other groups add nothing.
  EXPECT_EQ(values->size(), 4U);

  // Without the group there is no result at all, rather than an empty map.
  EXPECT_FALSE(parseDesktopEntry("Name=Lumivane\n[Desktop Action New]\nName=x\n"));
  EXPECT_FALSE(parseDesktopEntry(""));
}

TEST(DesktopEntry, ExecValuesRunThePathAsItIs) {
  // Two layers of escaping meet here. Quoting puts a backslash before a quote, dollar, backtick or
  // backslash, and the entry's string rules double each backslash: `$` becomes `\\$` and `\`
  // becomes `\\\\`. A `%` is doubled so that it does not start a field code.
  const struct {
    const char* program;
    const char* exec;
  } cases[] = {
      {"/home/u/Applications/Lumivane.AppDir/AppRun", R"("/home/u/Applications/Lumivane.AppDir/AppRun")"},
      {"/home/u/My Apps/AppRun", R"("/home/u/My Apps/AppRun")"},
      {"/tmp/100%/AppRun", R"("/tmp/100%%/AppRun")"},
      {R"(/tmp/a"b$c`d\e/AppRun)", R"("/tmp/a\\"b\\$c\\`d\\\\e/AppRun")"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.program);
    EXPECT_EQ(desktopEntryExecValue(QString::fromUtf8(each.program)), QString::fromUtf8(each.exec));
  }
}

TEST(DesktopEntry, PathsAreReplacedInTheGroupOrAddedToIt) {
  const QString entry = QStringLiteral(
      "[Desktop Entry]\nType=Application\nName=Lumivane\nExec=lumivane\nIcon=lumivane\n\n"
      "[Desktop Action New]\nExec=lumivane --new\n");
  // Exec and Icon change in place, the absent TryExec goes to the group's end before the blank
  // line, and the action's own Exec stays.
  EXPECT_EQ(
      desktopEntryWithPaths(entry, QStringLiteral("\"/a/AppRun\""), QStringLiteral("/a/AppRun"),
                            QStringLiteral("/a/lumivane.png")),
      QStringLiteral("[Desktop Entry]\nType=Application\nName=Lumivane\nExec=\"/a/AppRun\"\nIcon=/a/lumivane.png\n"
                     "TryExec=/a/AppRun\n\n[Desktop Action New]\nExec=lumivane --new\n"));

  // An entry without a final newline gets one before the added keys.
  EXPECT_EQ(desktopEntryWithPaths(QStringLiteral("[Desktop Entry]\nName=Lumivane"), QStringLiteral("x"),
                                  QStringLiteral("y"), QStringLiteral("z")),
            QStringLiteral("[Desktop Entry]\nName=Lumivane\nExec=x\nIcon=z\nTryExec=y\n"));
}

}  // namespace
}  // namespace lumivane
