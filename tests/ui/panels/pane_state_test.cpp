/*
 * Checks how the pane state loads its choices from stored defaults, falls back on unusable values,
 * and writes and announces assignments. Tests put raw values into a defaults store, build a
 * PaneState over it and compare both the state and what is stored afterwards. The order matters,
 * since stored choices are picked up at construction. Page names are stored as the raw strings of
 * the enumerations, which the last test pins down.
 */
#include "ui/panels/pane_state.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

class PaneStateTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    freshDefaults();
  }

  // Opens a new file name on each call: set-up uses d1.json and the first case of a loop d2.json,
  // so values stored by one case cannot reach the next.
  void freshDefaults() { defaults_ = std::make_unique<Defaults>(path(QStringLiteral("d%1.json").arg(++count_))); }
  void store(const char* key, Defaults::Value value) { defaults_->set(QString::fromLatin1(key), std::move(value)); }

  int count_ = 0;
  std::unique_ptr<Defaults> defaults_;
};

TEST_F(PaneStateTest, StartsFromTheDefaultsAndWritesNothing) {
  PaneState state(*defaults_);

  EXPECT_EQ(state.page(), Pane::appearance);
  EXPECT_TRUE(state.inspectorVisible());
  EXPECT_TRUE(state.libraryVisible());
  EXPECT_EQ(state.library(), LibraryPage::saved);
  EXPECT_EQ(state.format(), FormatPage::text);
  EXPECT_EQ(state.content(), ContentPage::time);
  EXPECT_EQ(state.surfaces(), SurfacesPage::screens);
  EXPECT_EQ(state.remote(), RemotePage::audience);
  for (const char* key : {PaneState::kPageKey, PaneState::kInspectorVisibleKey, PaneState::kLibraryVisibleKey,
                          PaneState::kLibraryPageKey, PaneState::kFormatPageKey, PaneState::kContentPageKey,
                          PaneState::kSurfacesPageKey, PaneState::kRemotePageKey}) {
    // Falling back to a default must not store it, so an untouched choice stays distinguishable
    // from a made one.
    EXPECT_FALSE(defaults_->containsStoredValue(QString::fromLatin1(key))) << key;
  }
}

TEST_F(PaneStateTest, RestoresEveryStoredChoice) {
  store(PaneState::kPageKey, QStringLiteral("remote"));
  store(PaneState::kInspectorVisibleKey, false);
  // The integers 0 and 1 count as Booleans; this 0 must read as false, while the table of rejected
  // values holds a 2.
  store(PaneState::kLibraryVisibleKey, std::int64_t{0});
  store(PaneState::kLibraryPageKey, QStringLiteral("templates"));
  store(PaneState::kFormatPageKey, QStringLiteral("motion"));
  store(PaneState::kContentPageKey, QStringLiteral("qr"));
  store(PaneState::kSurfacesPageKey, QStringLiteral("meeting"));
  store(PaneState::kRemotePageKey, QStringLiteral("administrator"));

  PaneState state(*defaults_);

  EXPECT_EQ(state.page(), Pane::remote);
  EXPECT_FALSE(state.inspectorVisible());
  EXPECT_FALSE(state.libraryVisible());
  EXPECT_EQ(state.library(), LibraryPage::templates);
  EXPECT_EQ(state.format(), FormatPage::motion);
  EXPECT_EQ(state.content(), ContentPage::qr);
  EXPECT_EQ(state.surfaces(), SurfacesPage::meeting);
  EXPECT_EQ(state.remote(), RemotePage::administrator);
}

// Matching is exact in type, case and white space. For example, " led" under the format key reads
// as text, and the integer 2 under a visibility key reads as true, the default.
TEST_F(PaneStateTest, ReadsOnlyValuesOfTheRightTypeAndLeavesOthersStored) {
  struct Case {
    const char* name;
    const char* key;
    Defaults::Value stored;
  };
  // Each case stores a value that must read as the default (and the flags default to true).
  const Case cases[] = {
      {"the string \"false\" is not a Boolean", PaneState::kInspectorVisibleKey, QStringLiteral("false")},
      {"the string \"0\" is not a Boolean", PaneState::kLibraryVisibleKey, QStringLiteral("0")},
      {"a number other than 0 or 1", PaneState::kInspectorVisibleKey, std::int64_t{2}},
      {"a fraction", PaneState::kLibraryVisibleKey, 0.5},
      {"bytes", PaneState::kLibraryVisibleKey, QByteArray("false")},
      {"a page in another case", PaneState::kPageKey, QStringLiteral("Remote")},
      {"a page with white space", PaneState::kFormatPageKey, QStringLiteral(" led")},
      {"a page of another pane", PaneState::kLibraryPageKey, QStringLiteral("motion")},
      {"a page as a number", PaneState::kContentPageKey, std::int64_t{1}},
      {"a page as a Boolean", PaneState::kSurfacesPageKey, true},
      {"a page as a list", PaneState::kRemotePageKey, QStringList{QStringLiteral("administrator")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    store(c.key, c.stored);

    // Built after the value is stored, as the constructor does the reading.
    PaneState state(*defaults_);

    // The full set is compared in each case, so a bad value under one key is also shown not to
    // disturb the other choices.
    EXPECT_EQ(state.page(), Pane::appearance);
    EXPECT_TRUE(state.inspectorVisible());
    EXPECT_TRUE(state.libraryVisible());
    EXPECT_EQ(state.library(), LibraryPage::saved);
    EXPECT_EQ(state.format(), FormatPage::text);
    EXPECT_EQ(state.content(), ContentPage::time);
    EXPECT_EQ(state.surfaces(), SurfacesPage::screens);
    EXPECT_EQ(state.remote(), RemotePage::audience);
    // A rejected value stays in the store as it was: reading falls back without repairing or
    // removing it.
    EXPECT_EQ(defaults_->value(QString::fromLatin1(c.key)), std::optional<Defaults::Value>(c.stored));
  }
}

TEST_F(PaneStateTest, EveryAssignmentIsAnnouncedAndWrittenEvenWithoutChange) {
  PaneState state(*defaults_);
  // The spy is attached after construction, so it counts the signals of the assignments below.
  QSignalSpy changes(&state, &PaneState::didChange);

  // This assignment, the next one and the content page repeat the current values, yet they have to
  // be announced and written like the rest.
  state.setPage(Pane::appearance);
  state.setInspectorVisible(true);
  state.setLibraryVisible(false);
  state.setLibrary(LibraryPage::recent);
  state.setFormat(FormatPage::led);
  state.setContent(ContentPage::time);
  state.setSurfaces(SurfacesPage::meeting);
  state.setRemote(RemotePage::administrator);

  // Eight setter calls give eight signals; suppressing the three repeats would give five.
  EXPECT_EQ(changes.count(), 8);
  EXPECT_EQ(defaults_->string(PaneState::kPageKey), QStringLiteral("appearance"));
  EXPECT_EQ(defaults_->value(PaneState::kInspectorVisibleKey), std::optional<Defaults::Value>(true));
  EXPECT_EQ(defaults_->value(PaneState::kLibraryVisibleKey), std::optional<Defaults::Value>(false));
  EXPECT_EQ(defaults_->string(PaneState::kLibraryPageKey), QStringLiteral("recent"));
  EXPECT_EQ(defaults_->string(PaneState::kFormatPageKey), QStringLiteral("led"));
  EXPECT_EQ(defaults_->string(PaneState::kContentPageKey), QStringLiteral("time"));
  EXPECT_EQ(defaults_->string(PaneState::kSurfacesPageKey), QStringLiteral("meeting"));
  EXPECT_EQ(defaults_->string(PaneState::kRemotePageKey), QStringLiteral("administrator"));

  // What was written is what the next launch reads.
  PaneState relaunched(*defaults_);
  // A second instance over the same store stands for a new launch, so these values come from what
  // the setters wrote and not from the first instance's memory.
  EXPECT_FALSE(relaunched.libraryVisible());
  EXPECT_EQ(relaunched.library(), LibraryPage::recent);
  EXPECT_EQ(relaunched.format(), FormatPage::led);
  EXPECT_EQ(relaunched.surfaces(), SurfacesPage::meeting);
  EXPECT_EQ(relaunched.remote(), RemotePage::administrator);
}

TEST_F(PaneStateTest, SelectTogglesTheChosenPaneAndShowsAnother) {
  struct Step {
    // The pane passed to select(); the fields after it are the results expected once the call
    // returns.
    Pane selected;
    Pane page;
    bool inspectorVisible;
    const char* storedPage;  // toggling the chosen pane does not write the page
  };
  // From appearance, shown.
  const Step steps[] = {
      {Pane::appearance, Pane::appearance, false, "<unset>"}, {Pane::appearance, Pane::appearance, true, "<unset>"},
      {Pane::surfaces, Pane::surfaces, true, "surfaces"},     {Pane::surfaces, Pane::surfaces, false, "surfaces"},
      {Pane::remote, Pane::remote, true, "remote"},  // another pane shows a hidden inspector
  };
  // One state runs through all steps, so their order counts. Selecting appearance twice hides and
  // then shows the inspector; surfaces then replaces it while shown, a second surfaces hides it,
  // and remote shows it again.
  PaneState state(*defaults_);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(rawValue(step.selected)));
    state.select(step.selected);
    EXPECT_EQ(state.page(), step.page);
    EXPECT_EQ(state.inspectorVisible(), step.inspectorVisible);
    // An absent key is turned into a marker text, so "never written" can be compared like a page
    // name.
    EXPECT_EQ(defaults_->string(PaneState::kPageKey).value_or(QStringLiteral("<unset>")),
              QString::fromLatin1(step.storedPage));
    // Visibility is expected in the store after each step, even when selecting another pane leaves
    // it true.
    EXPECT_EQ(defaults_->boolean(PaneState::kInspectorVisibleKey), step.inspectorVisible);
  }
}

TEST_F(PaneStateTest, EnumerationsListTheirCasesWithNamesAsRawValues) {
  // The order of the cases is part of the check, not just their presence.
  EXPECT_EQ(allCases<Pane>(), (std::array{Pane::appearance, Pane::content, Pane::surfaces, Pane::remote}));
  EXPECT_EQ(allCases<LibraryPage>(), (std::array{LibraryPage::saved, LibraryPage::recent, LibraryPage::templates}));
  // Raw values convert in both directions: a stored name to its case here, and a case to its name
  // below.
  EXPECT_EQ(fromRawValue<FormatPage>("led"), FormatPage::led);
  EXPECT_EQ(rawValue(RemotePage::administrator), "administrator");
  // A pane has a long and a short title, and neither has to match its raw value: surfaces reads
  // "Display Destinations" or "Displays".
  EXPECT_EQ(title(Pane::surfaces), QStringLiteral("Display Destinations"));
  EXPECT_EQ(shortTitle(Pane::surfaces), QStringLiteral("Displays"));
  EXPECT_EQ(shortTitle(Pane::remote), QStringLiteral("Participation"));
  EXPECT_EQ(title(Pane::content), QStringLiteral("Clock & QR"));
}

}  // namespace
}  // namespace lumivane
