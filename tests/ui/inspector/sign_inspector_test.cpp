/*
 * Drives a real inspector widget over a model, look, ball field, QR board and settings store that
 * belong to the test, then reads back its labels, tiles and sections. A test sets up the sign,
 * builds one page with make(), changes the sign or operates a control, and checks the result.
 * Changes made outside the inspector show once settle() has run the event loop, while clicks write
 * to the sign at once. The fixture's objects outlive the inspectors built over them, so a test may
 * build several pages in turn and the sign's state carries over.
 */
#include "ui/inspector/sign_inspector.h"

#include "content/qr_board.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "render/ball_field.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"
#include "ui/inspector/sign_inspector_font.h"
#include "ui/inspector/sign_inspector_section.h"
#include "ui/panels/font_panel_controller.h"
#include "ui/panels/pane_segmented_picker.h"
#include "ui/panels/pane_switch.h"
#include "ui/panels/pane_tab_header.h"
#include "ui/thumbnails/board_preview.h"
#include "ui/thumbnails/sign_thumbnail.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace lumivane {
namespace {

using Kind = InspectorSectionKind;

// The kinds the tests loop over. A kind missing here would go unchecked by the page table and by
// the test of the default open states.
constexpr Kind kAllKinds[] = {Kind::look, Kind::color, Kind::motion, Kind::direction, Kind::effect, Kind::size};

// An inspector over objects of its own; its tiles' pictures are flat black, drawn without a GPU.
class SignInspectorTest : public testing::TempDirTest {
 public:
  // The inspector is built over the other members, so it goes while they are all still alive.
  void TearDown() override { inspector.reset(); }

  // Builds the options in one expression, which lets the fonts member be set up in its
  // declaration. The root lies in the test's temporary directory, apart from any other font
  // folder.
  static InstalledFonts::Options fontOptions(const QString& root) {
    InstalledFonts::Options options;
    options.rootDirectory = root;
    return options;
  }

  // The usual case: the inspector keeps its settings in the same store as the model and the other
  // objects.
  SignInspector& make(FormatPage page) { return make(page, defaults); }

  // Builds a page in place of the current one, so references to the earlier inspector, its
  // sections or its tiles are dead after this call. The store given here goes to the inspector
  // alone; the model, look and balls stay on the fixture's defaults.
  SignInspector& make(FormatPage page, Defaults& store) {
    // Destroys the old inspector before the new one is built. The assignment below would by itself
    // construct the new one first, and for a while two inspectors would exist over the same
    // objects.
    inspector.reset();
    inspector = std::make_unique<SignInspector>(SignInspectorInputs{
        .model = model,
        .balls = balls,
        .look = look,
        .qr = qr,
        .fontManager = fonts,
        .fontPanel = fontPanel,
        .accessibility = accessibility,
        .thumbnails = thumbnails,
        .defaults = store,
        .page = page,
        .editMessage = [this] { ++editRequests; },
    });
    return *inspector;
  }

  // Lets the inspector show the changes of the turn that ends.
  static void settle() { QCoreApplication::processEvents(); }

  // The kind must be on the page last made. A section that is on the page but hidden is still
  // found, which is how the tests look at Effect while the sign scrolls.
  SignInspectorSection& section(Kind kind) {
    SignInspectorSection* found = inspector->section(kind);
    EXPECT_NE(found, nullptr);
    return *found;
  }

  // Collects the titles of the checked tiles in tile order. It returns a list and not one title,
  // so a comparison with it also fails when a second tile is left checked or when none is.
  static std::vector<QString> selectedTitles(const SignInspectorSection& section) {
    std::vector<QString> titles;
    for (SignThumbnail* tile : section.tiles()) {
      if (tile->isChecked()) titles.push_back(tile->text());
      // The marks drawn agree with the checked state.
      EXPECT_EQ(tile->preview()->isHighlighted(), tile->isChecked()) << tile->text().toStdString();
      EXPECT_EQ(tile->preview()->showsCheckMark(), tile->isChecked()) << tile->text().toStdString();
    }
    return titles;
  }

  // Finds a tile by its exact title, case included: "RED" for a colour, "Large" for a size. A
  // section that is closed or hidden may hold no tiles yet, and then the failure is recorded and
  // null comes back.
  static SignThumbnail* tile(const SignInspectorSection& section, const QString& title) {
    for (SignThumbnail* tile : section.tiles()) {
      if (tile->text() == title) return tile;
    }
    ADD_FAILURE() << "no tile " << title.toStdString();
    return nullptr;
  }

  // Declared before the objects that are constructed from it: members are built in this order and
  // destroyed in reverse, so the store outlives its users.
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  SignLook look{defaults};
  BallField balls{defaults};
  QRBoard qr{defaults};
  InstalledFonts fonts{fontOptions(path(QStringLiteral("fonts")))};
  FontPanelController fontPanel;
  AccessibilitySettings accessibility{defaults};
  // The drawing function is replaced by one that fills a picture of the requested pixel size. It
  // ignores the board it is given, so tests of what a tile shows read the preview's configuration
  // and not its pixels.
  SignThumbnailRenderer thumbnails{1 << 20, [](const BoardConfiguration&, QSizeF, QSize pixels) {
                                     QImage picture(pixels, QImage::Format_RGB32);
                                     picture.fill(Qt::black);
                                     return std::optional<QImage>(picture);
                                   }};
  // Counts the calls of the editMessage callback that make() hands to the inspector.
  int editRequests = 0;
  std::unique_ptr<SignInspector> inspector;
};

// A section can be absent from a page, present but hidden, or shown, and the table tells the three
// apart: a kind in neither set must not exist on that page at all.
TEST_F(SignInspectorTest, EachPageShowsItsOwnSectionsAndMotionSwapsEffectsForDirectionAndSpeed) {
  struct Case {
    const char* name;
    FormatPage page;
    PlaybackMode mode;
    std::set<Kind> shown;   // on the page and not hidden
    std::set<Kind> hidden;  // on the page, hidden
    bool speedRow;
  };
  const Case cases[] = {
      {"text", FormatPage::text, PlaybackMode::scrolling, {Kind::size, Kind::color}, {}, false},
      {"LED", FormatPage::led, PlaybackMode::scrolling, {Kind::look}, {}, false},
      {"motion, scrolling",
       FormatPage::motion,
       PlaybackMode::scrolling,
       {Kind::motion, Kind::direction},
       {Kind::effect},
       true},
      {"motion, still",
       FormatPage::motion,
       PlaybackMode::still,
       {Kind::motion, Kind::effect},
       {Kind::direction},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the page is built, so these cases check the state an inspector starts in. The
    // swap on a live inspector follows after the loop.
    model.setPlaybackMode(c.mode);
    SignInspector& shown = make(c.page);
    EXPECT_EQ(shown.objectName(), QStringLiteral("SignInspector"));
    for (Kind kind : kAllKinds) {
      SignInspectorSection* section = shown.section(kind);
      SCOPED_TRACE(sectionFlagKey(kind).toStdString());
      EXPECT_EQ(section != nullptr, c.shown.contains(kind) || c.hidden.contains(kind));
      if (section) {
        EXPECT_EQ(section->isHidden(), c.hidden.contains(kind));
      }
    }
    // The row may be missing from a page or be there and hidden; both count as no speed row. The
    // null test comes first because pages without the row give null.
    EXPECT_EQ(shown.speedRow() && !shown.speedRow()->isHidden(), c.speedRow);
    EXPECT_EQ(shown.stillModeNote() && !shown.stillModeNote()->isHidden(), c.speedRow);
    // Unlike the speed row, the mirror switch depends on the page alone: it is there for a
    // scrolling and for a still sign.
    EXPECT_EQ(shown.mirrorSwitch() != nullptr, c.page == FormatPage::motion);
  }

  // Switching the sign swaps them in place, and the sections keep their open states.
  model.setPlaybackMode(PlaybackMode::scrolling);
  SignInspector& motion = make(FormatPage::motion);
  // Closed before the swap, so that on its return Direction must be shown as a section while its
  // grid stays hidden. Being hidden by the mode and being closed by the user are separate states.
  section(Kind::direction).setOpen(false);
  model.setPlaybackMode(PlaybackMode::still);
  settle();
  EXPECT_FALSE(section(Kind::effect).isHidden());
  EXPECT_TRUE(section(Kind::direction).isHidden());
  EXPECT_TRUE(motion.speedRow()->isHidden());
  model.setPlaybackMode(PlaybackMode::scrolling);
  settle();
  EXPECT_FALSE(section(Kind::direction).isHidden());
  EXPECT_FALSE(section(Kind::direction).isOpen());
  EXPECT_TRUE(section(Kind::direction).grid()->isHidden());
  EXPECT_FALSE(motion.speedRow()->isHidden());
}

// Tab walks each page as it reads, top to bottom and left to right within a row of tiles,
// whichever order its sections happened to build their tiles in (a section hidden at first, as
// Effect is while the sign scrolls, builds them only once it shows).
TEST_F(SignInspectorTest, TabGoesThroughEachPageInReadingOrder) {
  const struct {
    const char* name;
    FormatPage page;
    PlaybackMode startMode;
    PlaybackMode mode;
  } cases[] = {
      {"text", FormatPage::text, PlaybackMode::scrolling, PlaybackMode::scrolling},
      {"LED", FormatPage::led, PlaybackMode::scrolling, PlaybackMode::scrolling},
      {"motion, scrolling", FormatPage::motion, PlaybackMode::scrolling, PlaybackMode::scrolling},
      {"motion, still after scrolling", FormatPage::motion, PlaybackMode::scrolling, PlaybackMode::still},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The inspector is built in the start mode and moved to the final mode once shown. In the last
    // case this makes Effect build its tiles after the sections below and above it, which is when
    // the tab order could go wrong.
    model.setPlaybackMode(c.startMode);
    SignInspector& shown = make(c.page);
    // Positions are compared below, so the page needs a size and a layout that has run.
    shown.resize(320, 700);
    shown.show();
    settle();
    model.setPlaybackMode(c.mode);
    settle();
    settle();  // tiles added to a shown grid show on the turn after

    std::vector<QWidget*> stops;
    // The focus chain is a ring through all the child widgets, so the walk starts after the
    // inspector and ends on coming back to it.
    for (QWidget* widget = shown.nextInFocusChain(); widget != &shown; widget = widget->nextInFocusChain()) {
      // The chain also holds labels, containers and the contents of hidden sections, where Tab
      // does not stop.
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&shown) && widget->isEnabled()) {
        stops.push_back(widget);
      }
    }
    // With too few stops the comparisons below would pass without having checked anything.
    ASSERT_GT(stops.size(), 3u);
    for (std::size_t index = 1; index < stops.size(); ++index) {
      // The stops have different parents, so their own positions are not comparable; both are
      // mapped to the inspector's coordinates.
      const QRect before(stops[index - 1]->mapTo(&shown, QPoint()), stops[index - 1]->size());
      const QRect after(stops[index]->mapTo(&shown, QPoint()), stops[index]->size());
      // Two stops share a row when their vertical spans overlap. QRect's bottom is top + height -
      // 1: after a tile at top 100, height 50, bottom is 149. A next stop at top 100 overlaps and
      // must lie further right; one at top 150 does not overlap and must start at 149 or lower.
      const bool sameRow = after.top() < before.bottom() && before.top() < after.bottom();
      EXPECT_TRUE(sameRow ? after.left() > before.left() : after.top() >= before.bottom())
          << "stop " << index << " at " << after.x() << "," << after.y() << " follows one at " << before.x() << ","
          << before.y();
    }
  }
}

TEST_F(SignInspectorTest, TheTextPageShowsTheMessageTheQRNoteAndTheWayBackToTheSystemFont) {
  model.assignMessage(QStringLiteral("Hello"));
  SignInspector& text = make(FormatPage::text);
  EXPECT_EQ(text.messageLabel()->text(), QStringLiteral("Hello"));
  EXPECT_TRUE(text.qrNote()->isHidden());
  EXPECT_TRUE(text.fontBlock()->systemFontButton()->isHidden()) << "the sign has the system font";

  qr.setIsShowing(true);
  model.assignMessage(QStringLiteral("World"));
  // No such face is installed in the temporary font folder. The block must still give a name for
  // it and offer the system font, or a sign with a lost font could not be put right from here.
  model.setFontId(QStringLiteral("device:NoSuchFace-Bold"));
  settle();
  EXPECT_FALSE(text.qrNote()->isHidden());
  EXPECT_EQ(text.messageLabel()->text(), QStringLiteral("World"));
  EXPECT_EQ(text.fontBlock()->nameLabel()->text(), fonts.displayName(QStringLiteral("device:NoSuchFace-Bold")));
  EXPECT_FALSE(text.fontBlock()->systemFontButton()->isHidden()) << "a missing face can still be left";

  text.editMessageButton()->click();
  EXPECT_EQ(editRequests, 1);
}

TEST_F(SignInspectorTest, AMessageWithoutBreaksWrapsInsteadOfWideningThePanel) {
  SignInspector& text = make(FormatPage::text);
  const QString unbroken(300, QLatin1Char('W'));
  model.assignMessage(unbroken);
  settle();
  // No wider than a word of twenty letters: the inspector's column keeps its width.
  QLabel& label = *text.messageLabel();
  // A label's minimum width follows its longest unbreakable run, and 300 letters in one run would
  // force the column wide. The limit is measured in the label's own font, so it holds for whatever
  // font the platform supplies.
  EXPECT_LE(label.minimumSizeHint().width(), label.fontMetrics().horizontalAdvance(QString(20, QLatin1Char('W'))));
  // U+200B is the zero-width space, an invisible place where a line may break. text() returns a
  // copy, so removing the spaces here leaves the label as it is.
  EXPECT_EQ(label.text().remove(QChar(0x200B)), unbroken) << "only break opportunities were added";

  // Words of ordinary length break only between words.
  model.assignMessage(QStringLiteral("Back in five minutes"));
  settle();
  EXPECT_EQ(label.text(), QStringLiteral("Back in five minutes"));
}

// A value set elsewhere (the remote, a saved sign) may lie between presets: the nearest shows,
// ties going to the smaller. 1.6 lies exactly between 1.2 and 2.0, though binary fractions make
// it a hair nearer 2.0.
TEST_F(SignInspectorTest, SizeAndSpeedShowTheNearestPresetTiesGoingToTheSmaller) {
  SignInspector& text = make(FormatPage::text);
  // Kept to compare after the loop: equal pointers in equal order show that the same tiles served
  // all the sizes.
  const std::vector<SignThumbnail*> tilesBefore = section(Kind::size).tiles();
  ASSERT_EQ(tilesBefore.size(), 3u);
  struct SizeCase {
    double scale;
    const char* expected;
  };
  // Large is 3.2, so 2.5 is 0.5 from Medium's 2.0 and 0.7 from Large, and shows Medium; 2.7 has
  // the distances the other way round and shows Large. 0.4 and 4.0 lie outside the presets and
  // take the end ones.
  const SizeCase sizes[] = {{0.4, "Small"},  {1.5, "Small"}, {1.6, "Small"},
                            {2.5, "Medium"}, {2.7, "Large"}, {4.0, "Large"}};
  for (const SizeCase& c : sizes) {
    SCOPED_TRACE(c.scale);
    model.setTextScale(c.scale);
    settle();
    EXPECT_EQ(section(Kind::size).valueLabel()->text(), QString::fromLatin1(c.expected));
    EXPECT_EQ(selectedTitles(section(Kind::size)), std::vector<QString>{QString::fromLatin1(c.expected)});
  }
  EXPECT_EQ(section(Kind::size).tiles(), tilesBefore) << "the marks move in place; no tile is rebuilt";
  (void)text;

  model.setPlaybackMode(PlaybackMode::scrolling);
  SignInspector& motion = make(FormatPage::motion);
  struct SpeedCase {
    double multiplier;
    int segment;
  };
  for (const SpeedCase& c : {SpeedCase{2.25, 0}, SpeedCase{4.5, 1}, SpeedCase{6.0, 2}}) {
    SCOPED_TRACE(c.multiplier);
    model.setScrollSpeedMultiplier(c.multiplier);
    settle();
    EXPECT_EQ(motion.speedPicker()->header()->selectedIndex(), c.segment);
  }
}

// The balls and the text effect are stored in different objects but share one section, so the
// section has to choose: running balls win over the stored effect, and one tile is marked, not
// two.
TEST_F(SignInspectorTest, RunningBallsSelectOnlyTheirTileAndACustomColourSelectsNone) {
  model.setPlaybackMode(PlaybackMode::still);
  model.setTextEffect(TextEffect::spark);
  make(FormatPage::motion);
  EXPECT_EQ(section(Kind::effect).valueLabel()->text(), QStringLiteral("Spark"));
  EXPECT_EQ(selectedTitles(section(Kind::effect)), std::vector<QString>{QStringLiteral("Spark")});

  // Switched on elsewhere, with the text effect still stored in the model.
  balls.setEnabled(true);
  settle();
  ASSERT_EQ(model.textEffect(), TextEffect::spark);
  EXPECT_EQ(section(Kind::effect).valueLabel()->text(), QStringLiteral("Bouncing Balls"));
  EXPECT_EQ(selectedTitles(section(Kind::effect)), std::vector<QString>{QStringLiteral("Bouncing Balls")});

  const ColorMode custom = ColorMode::custom(GlyphColor{20, 200, 100});
  model.setColorMode(custom);
  // A new page reads the colour while it is built, so no turn has to pass before the checks.
  make(FormatPage::text);
  EXPECT_EQ(section(Kind::color).valueLabel()->text(), custom.shortName());
  EXPECT_EQ(selectedTitles(section(Kind::color)), std::vector<QString>{});
  ASSERT_EQ(section(Kind::color).tiles().size(), 7u) << "custom colours are not offered";
}

TEST_F(SignInspectorTest, EachKindOfControlChangesTheSign) {
  // The sign starts with a font other than the system one and with the balls on. Otherwise the
  // system font case would hold before its click, and the effect case could not show that choosing
  // Flame switches the balls off.
  model.setFontId(QStringLiteral("device:NoSuchFace-Bold"));
  balls.setEnabled(true);
  struct Case {
    const char* name;
    FormatPage page;
    PlaybackMode mode;
    std::function<void(SignInspectorTest&)> operate;
    std::function<bool(SignInspectorTest&)> changed;
  };
  // Makes the operate step for a tile. The tile is looked up when the step runs, not here, because
  // the page it belongs to has not been built yet. A missing tile is reported by the lookup and
  // the click is skipped.
  const auto click = [](Kind kind, const char* title) {
    return [kind, title](SignInspectorTest& t) {
      if (SignThumbnail* found = tile(t.section(kind), QString::fromUtf8(title))) found->click();
    };
  };
  const Case cases[] = {
      {"LED shape", FormatPage::led, PlaybackMode::scrolling, click(Kind::look, "HEART"),
       [](SignInspectorTest& t) { return t.look.materialStyle() == MaterialStyle::heart; }},
      {"colour", FormatPage::text, PlaybackMode::scrolling, click(Kind::color, "RED"),
       [](SignInspectorTest& t) { return t.model.colorMode() == ColorMode::named(ColorMode::Kind::red); }},
      {"size", FormatPage::text, PlaybackMode::scrolling, click(Kind::size, "Large"),
       [](SignInspectorTest& t) { return t.model.textScale() == 3.2; }},
      {"direction", FormatPage::motion, PlaybackMode::scrolling, click(Kind::direction, "Vertical"),
       [](SignInspectorTest& t) { return t.model.scrollAxis() == ScrollAxis::vertical; }},
      {"speed", FormatPage::motion, PlaybackMode::scrolling,
       [](SignInspectorTest& t) { emit t.inspector->speedPicker()->header()->segmentClicked(2); },
       [](SignInspectorTest& t) { return t.model.scrollSpeedMultiplier() == 6.0; }},
      {"mirror", FormatPage::motion, PlaybackMode::scrolling,
       [](SignInspectorTest& t) { t.inspector->mirrorSwitch()->box()->click(); },
       [](SignInspectorTest& t) { return t.model.isMirrored(); }},
      {"motion", FormatPage::motion, PlaybackMode::scrolling, click(Kind::motion, "Still"),
       [](SignInspectorTest& t) { return t.model.playbackMode() == PlaybackMode::still; }},
      {"effect", FormatPage::motion, PlaybackMode::still, click(Kind::effect, "Flame"),
       [](SignInspectorTest& t) { return t.model.textEffect() == TextEffect::flame && !t.balls.enabled(); }},
      {"system font", FormatPage::text, PlaybackMode::scrolling,
       [](SignInspectorTest& t) { t.inspector->fontBlock()->systemFontButton()->click(); },
       [](SignInspectorTest& t) { return t.model.fontId() == QStringLiteral("system-heavy"); }},
  };
  // The sign is not reset between cases: a heart or a vertical axis set by one case is still there
  // in the next. The mode is the exception, since each case sets its own before its page is built.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.setPlaybackMode(c.mode);
    make(c.page);
    // Proves that the change comes from the control and was not there already.
    ASSERT_FALSE(c.changed(*this));
    c.operate(*this);
    // Checked without settle(): a control writes to the sign during the click, and waiting a turn
    // is needed just for the inspector's own display.
    EXPECT_TRUE(c.changed(*this));
  }
  // Choosing an effect must also reach the store, or the balls would be back at the next launch.
  EXPECT_EQ(defaults.boolean(QString::fromLatin1(BallField::kEnabledKey)), false);
  // The shape was set by the first case, so this shows that building and operating the later pages
  // did not write an old shape back.
  EXPECT_EQ(look.materialStyle(), MaterialStyle::heart);
}

TEST_F(SignInspectorTest, ClosedAndHiddenSectionsHoldNoTilesUntilOpened) {
  // Stored before the page is built, so the section starts closed and is not closed after having
  // made its tiles.
  defaults.set(sectionFlagKey(Kind::color), false);
  make(FormatPage::text);
  EXPECT_TRUE(section(Kind::color).tiles().empty());
  EXPECT_TRUE(section(Kind::color).grid()->isHidden());
  EXPECT_EQ(section(Kind::size).tiles().size(), 3u);

  // Changes of the sign leave a closed section empty.
  model.setColorMode(ColorMode::named(ColorMode::Kind::blue));
  settle();
  EXPECT_TRUE(section(Kind::color).tiles().empty());

  // Opening builds the tiles within the click, so no turn passes before the checks. They must show
  // the blue chosen while the section was closed, not the colour the page was built with.
  section(Kind::color).header()->click();
  EXPECT_EQ(defaults.boolean(sectionFlagKey(Kind::color)), true);
  EXPECT_EQ(section(Kind::color).tiles().size(), 7u);
  EXPECT_FALSE(section(Kind::color).grid()->isHidden());
  EXPECT_EQ(selectedTitles(section(Kind::color)), std::vector<QString>{QStringLiteral("BLUE")});

  // The effects of a scrolling sign are not on show: their tiles wait until it stands still.
  model.setPlaybackMode(PlaybackMode::scrolling);
  // Effect is open here but hidden by the mode, so being open is not enough for a section to build
  // its tiles.
  make(FormatPage::motion);
  EXPECT_TRUE(section(Kind::effect).tiles().empty());
  model.setPlaybackMode(PlaybackMode::still);
  settle();
  EXPECT_EQ(section(Kind::effect).tiles().size(), 9u);
}

TEST_F(SignInspectorTest, SectionsStartOpenAndAClosedOneStaysClosedAcrossALaunch) {
  make(FormatPage::text);
  // The flags read true for all the kinds, including those that this page does not have.
  for (Kind kind : kAllKinds) {
    EXPECT_EQ(defaults.boolean(sectionFlagKey(kind)), true) << sectionFlagKey(kind).toStdString();
  }
  section(Kind::size).header()->click();
  EXPECT_FALSE(section(Kind::size).isOpen());
  EXPECT_TRUE(section(Kind::size).grid()->isHidden());
  inspector.reset();
  // The second store reads the same file, so the closed state must be on disk before it is opened.
  ASSERT_TRUE(defaults.flush());

  // A store of its own, as after a launch, so the closed state can come from the file and not from
  // values held in memory by the first store.
  Defaults relaunched{path(QStringLiteral("defaults.json"))};
  make(FormatPage::text, relaunched);
  EXPECT_FALSE(section(Kind::size).isOpen());
  EXPECT_TRUE(section(Kind::size).tiles().empty());
  EXPECT_TRUE(section(Kind::color).isOpen());
  // The inspector uses the local store, which dies at the end of this body, before TearDown()
  // runs. It has to go first.
  inspector.reset();
}

// The sign changes with every key typed into the draft: the inspector shows the turn's last
// state once the turn is over, moving marks and replacing only previews whose board changed.
TEST_F(SignInspectorTest, ChangesShowAfterTheTurnInPlace) {
  make(FormatPage::text);
  SignInspectorSection& colors = section(Kind::color);
  // A QPointer turns null when its widget is deleted. A plain pointer could not show a rebuild
  // reliably, since a new tile may get the address of the old one.
  std::vector<QPointer<SignThumbnail>> tiles(colors.tiles().begin(), colors.tiles().end());
  std::vector<QPointer<BoardPreview>> previews;
  for (SignThumbnail* tile : colors.tiles()) previews.emplace_back(tile->preview());

  // Two changes in one turn: the label still has the starting white after both, and goes to green
  // when the turn ends.
  model.setColorMode(ColorMode::named(ColorMode::Kind::red));
  model.setColorMode(ColorMode::named(ColorMode::Kind::green));
  EXPECT_EQ(colors.valueLabel()->text(), QStringLiteral("WHITE")) << "shown after the turn";
  settle();
  EXPECT_EQ(colors.valueLabel()->text(), QStringLiteral("GREEN"));
  EXPECT_EQ(selectedTitles(colors), std::vector<QString>{QStringLiteral("GREEN")});
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    ASSERT_FALSE(tiles[index].isNull());
    // Not deleted and still at the same index, so the tiles were neither rebuilt nor reordered.
    EXPECT_EQ(tiles[index].data(), colors.tiles()[index]);
  }

  // A colour tile shows its own colour whatever the sign's; a new material reaches them all.
  const auto materialOf = [](SignThumbnail* tile) { return tile->preview()->configuration()->materialStyle; };
  look.setMaterialStyle(MaterialStyle::star);
  settle();
  for (SignThumbnail* tile : colors.tiles()) EXPECT_EQ(materialOf(tile), MaterialStyle::star);
  // The sign is green at this point, yet the red tile's board keeps the red tint: the new material
  // was taken over without the sign's colour.
  EXPECT_EQ(tile(colors, QStringLiteral("RED"))->preview()->configuration()->boardTint,
            ColorMode::named(ColorMode::Kind::red).rgb());
}

}  // namespace
}  // namespace lumivane
