/*
 * Checks the settings window in both directions: tests work a control and read the shared object
 * behind it, or change the object and read the control. The fixture builds a chain for every test,
 * a defaults file in a temporary directory, then the shared objects on it, then the window on
 * those, so each link must outlive the next. The translation test adds a second window on the same
 * objects, and the restart test takes the chain apart itself to read the file afresh.
 */
#include "ui/menus/settings_window.h"

#include "support/installed_translation.h"
#include "support/widget_contrast.h"
#include "ui/main_window/main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QTest>

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lumivane {
namespace {

using testing::SharedObjects;

class SettingsWindowTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared = std::make_unique<SharedObjects>(*defaults, path(QStringLiteral("fonts")));
    window = std::make_unique<SettingsWindow>(shared->model, shared->look, shared->accessibility);
  }

  // The window goes first because it was built on objects in `shared`. Resetting an empty pointer
  // does nothing, so a test may already have destroyed the window.
  void TearDown() override { window.reset(); }

  // The labels of the rows the form shows, top to bottom.
  QStringList shownRows() const {
    QStringList labels;
    QFormLayout& form = window->form();
    for (int row = 0; row < form.rowCount(); ++row) {
      // rowCount() includes hidden rows, so they have to be filtered out here.
      if (!form.isRowVisible(row)) continue;
      // Each shown row needs an item in the label role. A widget there that is no QLabel gives an
      // empty string, which keeps one entry per shown row.
      auto* label = qobject_cast<QLabel*>(form.itemAt(row, QFormLayout::LabelRole)->widget());
      labels << (label != nullptr ? label->text() : QString());
    }
    return labels;
  }

  // Members are destroyed in reverse order, so this order keeps `defaults` alive longest.
  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<SharedObjects> shared;
  std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, ShowsTheSecondsToggleOnlyForTheClock) {
  const QStringList withoutSeconds{"Overlay", "Look", "Reduce Motion", "Increase Contrast", "Dim Flashing Lights"};
  const QStringList withSeconds{"Overlay",       "Show seconds",      "Look",
                                "Reduce Motion", "Increase Contrast", "Dim Flashing Lights"};
  for (const DynamicOverlayKind kind : allCases<DynamicOverlayKind>()) {
    SCOPED_TRACE(rawValue(kind).data());
    shared->model.setOverlayKind(kind);
    // Comparing whole lists checks the order too: the clock gives six labels with "Show seconds"
    // second, any other kind gives five.
    EXPECT_EQ(shownRows(), kind == DynamicOverlayKind::clock ? withSeconds : withoutSeconds);
    EXPECT_EQ(window->overlayPicker().currentText(), label(kind));
  }
}

TEST_F(SettingsWindowTest, FormIsExactlyItsWidthWhateverItShows) {
  window->show();
  // The clock comes first, so the second pass measures the width after a row has disappeared.
  for (const DynamicOverlayKind kind : {DynamicOverlayKind::clock, DynamicOverlayKind::none}) {
    shared->model.setOverlayKind(kind);
    EXPECT_EQ(window->width(), SettingsWindow::kFormWidth);
  }
}

TEST_F(SettingsWindowTest, EveryRowShowsItsWholeTextInALongerLanguage) {
  shared->model.setOverlayKind(DynamicOverlayKind::clock);  // every row shows
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    // Must exist before the window is built and outlive it; being declared first, it is also
    // destroyed last.
    const testing::InstalledTranslation translation(language);
    SettingsWindow translated(shared->model, shared->look, shared->accessibility);
    translated.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&translated));
    QFormLayout& form = translated.form();
    // Hidden rows count as well, so this alone does not prove that all six are showing.
    ASSERT_EQ(form.rowCount(), 6);
    // Proves the translation took effect; otherwise the width checks below would only measure the
    // English texts.
    EXPECT_NE(qobject_cast<QLabel*>(form.itemAt(0, QFormLayout::LabelRole)->widget())->text(), "Overlay");
    for (int row = 0; row < form.rowCount(); ++row) {
      for (const QFormLayout::ItemRole role : {QFormLayout::LabelRole, QFormLayout::FieldRole}) {
        const QWidget* widget = form.itemAt(row, role)->widget();
        const auto* label = qobject_cast<const QLabel*>(widget);
        const std::string text =
            label != nullptr ? label->text().toStdString() : widget->accessibleName().toStdString();
        // A widget narrower than its size hint may cut its text short.
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << text;
        // geometry() is relative to the parent widget, so this comparison relies on the rows'
        // widgets being direct children of the window.
        EXPECT_TRUE(translated.rect().contains(widget->geometry())) << text;
      }
    }
    // Its width does not follow the rows shown.
    const int width = translated.width();
    shared->model.setOverlayKind(DynamicOverlayKind::none);
    EXPECT_EQ(translated.width(), width);
    // Brings the sixth row back for the next language, since the model outlives this pass.
    shared->model.setOverlayKind(DynamicOverlayKind::clock);
  }
}

// Other tests select by position, so reordering the choices affects them too: overlay 0 is "Off"
// and 3 "Countdown", look 7 is "DOME" and 9 "NIXIE".
TEST_F(SettingsWindowTest, PickersListEveryChoiceInCaseOrder) {
  QStringList overlays;
  for (int index = 0; index < window->overlayPicker().count(); ++index)
    overlays << window->overlayPicker().itemText(index);
  EXPECT_EQ(overlays, (QStringList{"Off", "Clock", "Number", "Countdown", "Stopwatch"}));
  QStringList looks;
  for (int index = 0; index < window->lookPicker().count(); ++index) looks << window->lookPicker().itemText(index);
  EXPECT_EQ(looks,
            (QStringList{"CLASSIC", "SMD", "WS2812B", "TILE", "CIRCLE", "HEART", "STAR", "DOME", "MATRIX", "NIXIE"}));
}

TEST_F(SettingsWindowTest, EachRowChangesItsSetting) {
  shared->model.setOverlayKind(DynamicOverlayKind::clock);
  // Seconds start off so that one click turns them on and the check can see the difference.
  shared->model.setOverlayShowsSeconds(false);
  const struct {
    const char* row;
    std::function<void(SettingsWindow&)> change;
    std::function<bool(SharedObjects&)> changed;
  } cases[] = {
      {"Overlay", [](SettingsWindow& w) { w.overlayPicker().setCurrentIndex(3); },
       [](SharedObjects& s) { return s.model.overlayKind() == DynamicOverlayKind::countdown; }},
      {"Show seconds", [](SettingsWindow& w) { w.secondsToggle().click(); },
       [](SharedObjects& s) { return s.model.overlayShowsSeconds(); }},
      {"Look", [](SettingsWindow& w) { w.lookPicker().setCurrentIndex(9); },
       [](SharedObjects& s) { return s.look.materialStyle() == MaterialStyle::nixie; }},
      {"Reduce Motion", [](SettingsWindow& w) { w.reduceMotionToggle().click(); },
       [](SharedObjects& s) { return s.accessibility.reduceMotion(); }},
      {"Increase Contrast", [](SettingsWindow& w) { w.increaseContrastToggle().click(); },
       [](SharedObjects& s) { return s.accessibility.increaseContrast(); }},
      {"Dim Flashing Lights", [](SettingsWindow& w) { w.dimFlashingLightsToggle().click(); },
       [](SharedObjects& s) { return s.accessibility.dimFlashingLights(); }},
  };
  // The cases share one window and run in order. The first leaves the overlay at countdown, so the
  // seconds toggle is clicked while its row is hidden; click() needs a button to be enabled, not
  // visible.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.row);
    // Rules out a setting that already had the expected value, by default or through an earlier
    // case.
    EXPECT_FALSE(each.changed(*shared));
    each.change(*window);
    EXPECT_TRUE(each.changed(*shared));
  }
}

TEST_F(SettingsWindowTest, ControlsFollowChangesMadeElsewhere) {
  // The window already exists from SetUp, so its controls can only show these values by following
  // the changes.
  shared->model.setOverlayKind(DynamicOverlayKind::clock);
  shared->model.setOverlayShowsSeconds(false);
  shared->look.setMaterialStyle(MaterialStyle::heart);
  shared->accessibility.setIncreaseContrast(true);

  EXPECT_EQ(window->overlayPicker().currentText(), "Clock");
  EXPECT_FALSE(window->secondsToggle().isChecked());
  EXPECT_EQ(window->lookPicker().currentText(), "HEART");
  EXPECT_TRUE(window->increaseContrastToggle().isChecked());
  // Not touched above: changing one accessibility setting must leave the other's toggle alone.
  EXPECT_FALSE(window->reduceMotionToggle().isChecked());
  // Showing a value does not write it back.
  EXPECT_EQ(shared->look.materialStyle(), MaterialStyle::heart);
}

TEST_F(SettingsWindowTest, LeavingTheClockKeepsItsSecondsSetting) {
  shared->model.setOverlayKind(DynamicOverlayKind::clock);
  window->secondsToggle().click();
  // Read after the click instead of assumed, so the test holds whichever way the toggle started.
  const bool seconds = shared->model.overlayShowsSeconds();
  window->overlayPicker().setCurrentIndex(0);
  EXPECT_EQ(shared->model.overlayKind(), DynamicOverlayKind::none);
  EXPECT_EQ(shared->model.overlayShowsSeconds(), seconds);
}

TEST_F(SettingsWindowTest, LookChosenHereIsTheLookAfterARestart) {
  window->lookPicker().setCurrentIndex(7);
  // The new Defaults below sees only what has reached the file, so the choice must be written
  // before the objects go.
  ASSERT_TRUE(defaults->flush());
  window.reset();
  shared.reset();
  defaults.reset();

  Defaults restarted(path(QStringLiteral("defaults.json")));
  // Position 7, listed as "DOME" in the picker, is the style named throughHole in code.
  EXPECT_EQ(SignLook(restarted).materialStyle(), MaterialStyle::throughHole);
}

TEST_F(SettingsWindowTest, EveryTextCanBeReadUnderALightAndADarkDesktopTheme) {
  // The palette belongs to the whole application, so it is put back at the end for later tests.
  // The loop uses EXPECT, which does not return early and skip that.
  const QPalette original = QApplication::palette();
  window->show();
  for (const auto& theme : testing::desktopThemes()) {
    SCOPED_TRACE(theme.name);
    QApplication::setPalette(theme.palette);
    QCoreApplication::processEvents();
    const auto findings = testing::lowContrastText(*window);
    EXPECT_TRUE(findings.empty()) << testing::describe(findings);
  }
  QApplication::setPalette(original);
}

TEST_F(SettingsWindowTest, EscapeAndTheCloseKeyCloseIt) {
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
    SCOPED_TRACE(keys.toString().toStdString());
    // Shown again on each pass, because the previous key sequence closed it.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keySequence(window.get(), keys);
    EXPECT_FALSE(window->isVisible());
  }
}

}  // namespace
}  // namespace lumivane
