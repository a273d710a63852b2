#include "ui/panels/font_panel_controller.h"

#include "platform/fonts/pinned_fonts.h"
#include "ui/panels/regular_font_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolTip>

#include <gtest/gtest.h>

#include <optional>

namespace lumivane {
namespace {

// Before main() builds the QApplication and with it Qt's font database.
const bool kFontsPinned = testing::pinTestFonts().ok;

class FontPanelControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kFontsPinned) << "the pinned font files are missing";
    // What the application wires: the pick becomes the sign's identifier.
    controller_.onPick = [this](const QString& postScriptName) {
      picks_.push_back(QStringLiteral("device:") + postScriptName);
    };
  }

  FontPanelController controller_;
  QStringList picks_;
};

TEST_F(FontPanelControllerTest, OpensOnTheHeavyInterfaceFontUnlessADeviceFaceIsInstalled) {
  struct Case {
    const char* fontId;
    const char* family;
    int weight;
  };
  const Case cases[] = {
      {"system-heavy", "Inter", 800},
      {"dejavu-serif", "Inter", 800},       // a catalogue font
      {"device:NoSuchFace", "Inter", 800},  // no longer installed
      {"device:", "Inter", 800},
      {"device:DejaVuSans-Bold", "DejaVu Sans", 700},
      {"device:DejaVuSansMono", "DejaVu Sans Mono", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontId);
    controller_.show(QString::fromLatin1(c.fontId));
    EXPECT_EQ(controller_.currentFont().family(), QLatin1String(c.family));
    EXPECT_EQ(controller_.currentFont().weight(), c.weight);
    EXPECT_EQ(controller_.currentFont().pointSize(), FontPanelController::kPanelPointSize);
    EXPECT_TRUE(controller_.panel()->isVisible());
    EXPECT_FALSE(controller_.panel()->isModal());
  }
  // Opening is no pick.
  EXPECT_TRUE(picks_.isEmpty());
}

// The board fits the text to its rows and draws no underline or strikeout: a control for either
// would do nothing. Family, style and writing system stay.
TEST_F(FontPanelControllerTest, ShowsOnlyTheControlsThatChangeTheBoard) {
  controller_.show(QStringLiteral("system-heavy"));
  QFontDialog* panel = controller_.panel();
  const auto shown = [panel](auto* widget) { return widget->isVisibleTo(panel); };
  const QList<QListView*> lists = panel->findChildren<QListView*>();
  ASSERT_EQ(lists.size(), 3);
  EXPECT_TRUE(shown(lists.at(0)));
  EXPECT_TRUE(shown(lists.at(1)));
  EXPECT_FALSE(shown(lists.at(2)));
  for (QCheckBox* effect : panel->findChildren<QCheckBox*>()) {
    SCOPED_TRACE(effect->text().toStdString());
    EXPECT_FALSE(shown(effect));
  }
  // The size's line goes with its label; the sample's line stays.
  for (QLineEdit* line : panel->findChildren<QLineEdit*>()) {
    if (shown(line) && !line->isReadOnly()) {
      EXPECT_EQ(line->text(), QStringLiteral("AaBbYyZz"));
    }
  }
  QStringList labels;
  for (QLabel* label : panel->findChildren<QLabel*>()) {
    if (shown(label)) labels << label->text();
  }
  EXPECT_TRUE(labels.contains(QStringLiteral("&Font"))) << labels.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("&Size"))) << labels.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(shown(panel->findChild<QComboBox*>()));  // the writing system
}

TEST_F(FontPanelControllerTest, PickingAFaceInThePanelReportsItsPostScriptName) {
  controller_.show(QStringLiteral("system-heavy"));
  // As the user choosing in the dialog.
  controller_.panel()->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
  QCoreApplication::processEvents();  // the steps of one choice make one pick
  ASSERT_FALSE(picks_.isEmpty());
  EXPECT_EQ(picks_.back(), QLatin1String("device:DejaVuSansMono"));
  EXPECT_EQ(controller_.currentFont().family(), QLatin1String("DejaVu Sans Mono"));
}

TEST_F(FontPanelControllerTest, ReportsEachChangeByItsFace) {
  QFont bold(QStringLiteral("DejaVu Sans"), 12);
  bold.setStyleName(QStringLiteral("Bold"));
  controller_.changeFont(bold);
  QFont bigger = bold;
  bigger.setPointSize(30);  // size alone: the same face again
  controller_.changeFont(bigger);
  QFont byWeight(QStringLiteral("DejaVu Sans"), 12, QFont::Bold);
  controller_.changeFont(byWeight);
  EXPECT_EQ(picks_, (QStringList{"device:DejaVuSans-Bold", "device:DejaVuSans-Bold", "device:DejaVuSans-Bold"}));

  const QFont before = controller_.currentFont();
  controller_.changeFont(QFont(QStringLiteral("No Such Family"), 12));
  EXPECT_EQ(picks_.size(), 3);
  EXPECT_EQ(controller_.currentFont(), before);
}

// Choosing a family in the list, as a click or the arrow keys do.
void chooseFamily(QListView& families, const QString& family) {
  const QModelIndexList found =
      families.model()->match(families.model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << family.toStdString();
  families.setCurrentIndex(found.front());
}

TEST_F(FontPanelControllerTest, ChoosingAFamilyPicksItsRegularFaceOnce) {
  // Whatever face was shown before (a heavy one, a bold one the next family also has, a
  // slanted one), a family chosen anew starts upright, at normal width and weight.
  const struct {
    const char* shown;
    const char* family;
    const char* picked;
  } cases[] = {
      {"system-heavy", "DejaVu Sans", "device:DejaVuSans"},
      // Qt's dialog would keep "Bold", which Inter has too.
      {"device:DejaVuSans-Bold", "Inter", "device:Inter"},
      {"device:DejaVuSansMono", "DejaVu Sans", "device:DejaVuSans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    controller_.show(QString::fromLatin1(c.shown));
    QCoreApplication::processEvents();
    picks_.clear();
    ASSERT_NE(controller_.familyList(), nullptr);
    chooseFamily(*controller_.familyList(), QString::fromLatin1(c.family));
    QCoreApplication::processEvents();
    EXPECT_EQ(picks_, QStringList{QString::fromLatin1(c.picked)});
  }
}

TEST_F(FontPanelControllerTest, AFamilyNameCutShortShowsWholeAsItsTooltip) {
  controller_.show(QStringLiteral("device:DejaVuSansMono"));
  QListView& families = *controller_.familyList();
  const QModelIndex mono = families.currentIndex();
  ASSERT_EQ(mono.data().toString(), QLatin1String("DejaVu Sans Mono"));
  // The tooltip the list shows where the pointer rests on `index`; none when it lets the
  // event pass.
  const auto tooltipAt = [&families](const QModelIndex& index) -> std::optional<QString> {
    const QPoint point = families.visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, point, families.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(families.viewport(), &help);
    if (!help.isAccepted()) return std::nullopt;
    return QToolTip::text();
  };
  families.setFixedWidth(families.fontMetrics().horizontalAdvance(QStringLiteral("DejaVu")));
  QCoreApplication::processEvents();  // the dialog lays the narrower list out
  families.scrollTo(mono);
  EXPECT_EQ(tooltipAt(mono), QLatin1String("DejaVu Sans Mono"));
  families.setFixedWidth(families.fontMetrics().horizontalAdvance(QStringLiteral("DejaVu Sans Mono")) * 3);
  QCoreApplication::processEvents();
  EXPECT_EQ(tooltipAt(mono), std::nullopt);  // shown whole: nothing to add
  QToolTip::hideText();
}

TEST(RegularFontStyleTest, TheUprightNormalWidthRegularWeightFaceWins) {
  const struct {
    std::vector<FontStyleTraits> styles;
    int regular;
  } cases[] = {
      // Alphabetical order puts a condensed slanted face first.
      {{{"Condensed Italic", 400, true}, {"Bold", 700, false}, {"Book", 400, false}, {"Italic", 400, true}}, 2},
      // Condensed by its name alone: the family states no width otherwise.
      {{{"Condensed", 400, false}, {"Bold", 700, false}, {"Book", 400, false}}, 2},
      // Without a regular weight, the nearest one; lighter and heavier equally near: the first.
      {{{"Black", 900, false}, {"Light", 300, false}, {"Medium", 500, false}}, 1},
      // Only slanted faces: the least unusual of them.
      {{{"Bold Oblique", 700, true}, {"Oblique", 400, true}}, 1},
      // Slant may be known by name only.
      {{{"Oblique", 400, false}, {"Semibold", 600, false}}, 1},
      {{}, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(regularFontStyleIndex(c.styles), c.regular)
        << (c.styles.empty() ? "none" : c.styles.front().name.toStdString());
  }
}

}  // namespace
}  // namespace lumivane
