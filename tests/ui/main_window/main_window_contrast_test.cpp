// Text in the main window, its columns, the dialogs it opens and the tooltips over it can be
// read, under a light and a dark desktop theme alike.
#include "main_window_fixture.h"

#include "support/widget_contrast.h"
#include "ui/library/recent_messages_page.h"
#include "ui/library/sign_library.h"
#include "ui/main_window/floating_column.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QToolTip>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::lowContrastText;

class MainWindowContrastTest : public testing::MainWindowTest {
 protected:
  void TearDown() override {
    QToolTip::hideText();
    QApplication::setPalette(original_);
    MainWindowTest::TearDown();
  }

  SignLibrary* library() { return window().libraryColumn()->findChild<SignLibrary*>(); }

  // The tooltip `widget` shows when the pointer rests on it.
  static QWidget* tooltipOf(QWidget& widget) {
    QToolTip::hideText();
    const QPoint centre = widget.rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, widget.mapToGlobal(centre));
    QApplication::sendEvent(&widget, &help);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->inherits("QTipLabel") && top->isVisible()) return top;
    }
    return nullptr;
  }

  const QPalette original_ = QApplication::palette();
};

// Disabled while it fails: the inspector's option tiles ("Size", "Color" and their choices) draw
// white text on Qt's light button face, and two push buttons black on mid grey.
TEST_F(MainWindowContrastTest, EveryTextCanBeReadOnEveryPageDialogAndTooltip) {
  shared().saved.saveCurrent(shared().model, shared().look, QStringLiteral("Saved sign"));
  shared().recents.record(QStringLiteral("A recent message"));

  for (const auto& theme : testing::desktopThemes()) {
    SCOPED_TRACE(theme.name);
    QApplication::setPalette(theme.palette);

    visitEveryPage([this] {
      const auto findings = lowContrastText(window());
      EXPECT_TRUE(findings.empty()) << testing::describe(findings);
    });

    // A confirmation asked from the library's glass column.
    shared().navigation.setLibrary(LibraryPage::recent);
    QCoreApplication::processEvents();
    ASSERT_NE(library(), nullptr);
    ASSERT_NE(library()->recentPage(), nullptr);
    library()->confirmClearRecents();
    QMessageBox* box = library()->confirmation();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    const auto dialogFindings = lowContrastText(*box);
    EXPECT_TRUE(dialogFindings.empty()) << testing::describe(dialogFindings);
    box->reject();

    // A tooltip of a control on the glass.
    auto* message = library()->recentPage()->findChild<RecentMessageButton*>();
    ASSERT_NE(message, nullptr);
    QWidget* tip = tooltipOf(*message);
    ASSERT_NE(tip, nullptr);
    const auto tipFindings = lowContrastText(*tip);
    EXPECT_TRUE(tipFindings.empty()) << testing::describe(tipFindings);
    QToolTip::hideText();
  }
}

TEST_F(MainWindowContrastTest, AConfirmationIsWideEnoughForItsWholeTitle) {
  shared().accessibility.setReduceMotion(true);
  shared().saved.saveCurrent(shared().model, shared().look, QStringLiteral("Hi"));
  showActive();
  shared().navigation.setLibraryVisible(true);
  shared().navigation.setLibrary(LibraryPage::saved);
  QCoreApplication::processEvents();
  ASSERT_NE(library(), nullptr);
  library()->confirmDelete(shared().saved.signs().front());
  QMessageBox* box = library()->confirmation();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  // It stands over the main window, not inside the column it was asked from.
  EXPECT_EQ(box->parentWidget(), &window());
  // The title bar shows the question and the application's name in a bold face.
  QFont bold = box->font();
  bold.setBold(true);
  const QString shown = box->windowTitle() + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
  EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(shown));
  box->reject();
}

}  // namespace
}  // namespace lumivane
