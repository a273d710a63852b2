#include "ui/panels/font_panel_controller.h"

#include "platform/fonts/pinned_fonts.h"

#include <QFontDialog>

#include <gtest/gtest.h>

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

TEST_F(FontPanelControllerTest, PickingAFaceInThePanelReportsItsPostScriptName) {
  controller_.show(QStringLiteral("system-heavy"));
  // As the user choosing in the dialog.
  controller_.panel()->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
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

}  // namespace
}  // namespace lumivane
