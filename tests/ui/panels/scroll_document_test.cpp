/*
 * Drives a ScrollDocument with real widgets and synthetic mouse, wheel and key events. Moving the
 * vertical bar puts the document in a scrolling state that lasts until its settle timer fires;
 * meanwhile presses are swallowed and the wheel stays with the document. The fixture tests call
 * scroll() first and then settle(), which ends that state by hand so no test sleeps. The two plain
 * TESTs cover keyboard focus in an active window and the layout of content shorter than the
 * viewport.
 */
#include "ui/panels/scroll_document.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A document 300 × 200 over content 1000 px tall with a button and a slider at its top.
class ScrollDocumentTest : public ::testing::Test {
 protected:
  // Builds the content first and hands it over whole. The 1000 px of spacing below the slider is
  // what makes a 200 px document scrollable.
  void SetUp() override {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    button = new QPushButton(QStringLiteral("Press"));
    slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(50);
    layout->addWidget(button);
    layout->addWidget(slider);
    layout->addSpacing(1000);
    document.setContent(content);
    document.resize(300, 200);
    document.show();
    // Layout requests are posted events. Delivering them here gives the scroll bar its range
    // before the tests move it.
    QCoreApplication::sendPostedEvents();
    // With no range the bar would clamp scroll(10) to 0, nothing would move and the tests would
    // prove nothing.
    ASSERT_GT(bar()->maximum(), 100);
  }

  QScrollBar* bar() { return document.verticalScrollBar(); }
  void scroll(int value) { bar()->setValue(value); }
  // What the settle timer does when it fires, without waiting for it.
  void settle() {
    // A failed assertion leaves only this helper, not the test that called it. It demands an
    // active timer, so settle() may only follow a real movement.
    QTimer& timer = document.settleTimer();
    ASSERT_TRUE(timer.isActive());
    // Stopped first so that it cannot fire a second time later; the timeout signal is then raised
    // by hand.
    timer.stop();
    QMetaObject::invokeMethod(&timer, "timeout");
  }
  // The angle is in eighths of a degree, so -120 is one ordinary notch towards the user, which
  // scrolls down. The event goes straight to the target and has been handled when the call
  // returns.
  void wheel(QWidget* target, int angle) {
    const QPointF centre = QRectF(target->rect()).center();
    QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }

  ScrollDocument document;
  QPushButton* button = nullptr;
  QSlider* slider = nullptr;
};

// Checks the state right after one movement: single shot, 150 ms, and cleared by a single timeout.
TEST_F(ScrollDocumentTest, EveryMovementStartsTheSettleTimer) {
  EXPECT_FALSE(document.isScrolling());
  scroll(10);
  EXPECT_TRUE(document.isScrolling());
  EXPECT_TRUE(document.settleTimer().isActive());
  EXPECT_TRUE(document.settleTimer().isSingleShot());
  EXPECT_EQ(document.settleTimer().interval(), 150);

  settle();
  EXPECT_FALSE(document.isScrolling());
}

TEST_F(ScrollDocumentTest, AClickWhileScrollingDoesNothingAndWorksOnceSettled) {
  QSignalSpy clicks(button, &QPushButton::clicked);
  scroll(10);
  QTest::mouseClick(button, Qt::LeftButton);
  // A double click arrives as an event type of its own, so it has to be swallowed separately from
  // plain presses.
  QTest::mouseDClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);
  // The button must not even look pressed, which a check of the click count alone would miss.
  EXPECT_FALSE(button->isDown());

  settle();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

// The state is judged at the press. The document settles between press and release, yet the
// release still belongs to the swallowed press and must not make a click; the next complete click
// works as usual.
TEST_F(ScrollDocumentTest, ASwallowedPressKeepsItsReleaseAfterSettling) {
  QSignalSpy clicks(button, &QPushButton::clicked);
  scroll(10);
  QTest::mousePress(button, Qt::LeftButton);
  settle();
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

// The opposite order: the button already holds the press when scrolling begins. If its release
// were swallowed too, the button would stay down.
TEST_F(ScrollDocumentTest, APressBegunBeforeScrollingStillGetsItsRelease) {
  QTest::mousePress(button, Qt::LeftButton);
  ASSERT_TRUE(button->isDown());
  scroll(10);
  QTest::mouseRelease(button, Qt::LeftButton);

  EXPECT_FALSE(button->isDown());
}

TEST_F(ScrollDocumentTest, TheWheelOverASliderScrollsTheDocumentOnlyWhileScrolling) {
  struct Case {
    const char* name;
    bool scrolling;
    bool documentMoves;
    bool sliderMoves;
  };
  // Both cases share one document and their order matters. The first leaves the bar away from the
  // top, so scroll(0) in the second is a real movement that starts the timer settle() requires.
  for (const Case& c : {Case{"scrolling", true, true, false}, Case{"settled", false, false, true}}) {
    scroll(c.scrolling ? 10 : 0);
    if (!c.scrolling) settle();
    const int before = bar()->value();
    // Back to the middle, so that a wheel step in either direction would show as a change.
    slider->setValue(50);

    wheel(slider, -120);

    EXPECT_EQ(bar()->value() > before, c.documentMoves) << c.name;
    EXPECT_EQ(slider->value() != 50, c.sliderMoves) << c.name;
  }
}

// The label insists on 1000 px in a 300 px document, so there is something to scroll sideways to.
// Neither the hidden bar's range nor the label's left edge may give way to a sideways wheel event.
TEST_F(ScrollDocumentTest, NeverScrollsSideways) {
  auto* wide = new QLabel(QStringLiteral("wide"));
  wide->setMinimumWidth(1000);
  document.setContent(wide);
  QCoreApplication::sendPostedEvents();
  QWheelEvent sideways(QPointF(10, 10), document.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(-240, 0),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(document.viewport(), &sideways);

  EXPECT_EQ(document.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(document.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(wide->mapTo(document.viewport(), QPoint()).x(), 0);
}

// The document itself is no stop of the Tab chain: the keyboard goes from the control before it
// to its first control, and each control it reaches is scrolled into view, whether Tab came from
// inside the document or from outside it, forwards or back.
TEST(ScrollDocumentFocusTest, TabGoesThroughTheContentAndBringsEachControlIntoView) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QPushButton(QStringLiteral("Before"));
  auto* document = new ScrollDocument;
  layout->addWidget(before);
  layout->addWidget(document);
  auto* content = new QWidget;
  auto* contentLayout = new QVBoxLayout(content);
  auto* first = new QPushButton(QStringLiteral("First"));
  auto* far = new QPushButton(QStringLiteral("Far"));
  contentLayout->addWidget(first);
  contentLayout->addSpacing(1000);
  contentLayout->addWidget(far);
  document->setContent(content);
  auto* after = new QPushButton(QStringLiteral("After"));
  layout->addWidget(after);
  window.resize(300, 300);
  window.show();
  window.activateWindow();
  // Focus moves by Tab are tested in an active window, so the test stops here if the window system
  // does not activate it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QScrollBar* bar = document->verticalScrollBar();
  // A control's geometry is in its parent's coordinates, so it is shifted by the parent's place in
  // the viewport. The whole control must fit, not just an edge of it.
  const auto inView = [document](QWidget* control) {
    return document->viewport()->rect().contains(
        control->geometry().translated(control->parentWidget()->mapTo(document->viewport(), QPoint())));
  };

  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(window.focusWidget(), first);
  QTest::keyClick(first, Qt::Key_Tab);
  ASSERT_EQ(window.focusWidget(), far);
  EXPECT_TRUE(inView(far));

  // Scrolled back to the top, so that Far is out of view again and Shift+Tab has to bring it back.
  bar->setValue(0);
  after->setFocus();
  QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(window.focusWidget(), far);
  EXPECT_TRUE(inView(far));

  // The same from the other end: at the bottom First is out of view when Tab enters the document.
  bar->setValue(bar->maximum());
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  ASSERT_EQ(window.focusWidget(), first);
  EXPECT_TRUE(inView(first));
}

TEST(ScrollDocumentLayoutTest, ShortContentSitsAtTheTopAcrossTheWidth) {
  ScrollDocument document;
  // Taken before any content is set, so that the end of the test can tell whether it is still the
  // same object.
  QWidget* holder = document.holder();
  auto* content = new QLabel(QStringLiteral("short"));
  document.setContent(content);
  document.resize(300, 400);
  document.show();
  QCoreApplication::sendPostedEvents();

  EXPECT_EQ(content->mapTo(document.viewport(), QPoint()), QPoint(0, 0));
  EXPECT_EQ(content->width(), document.viewport()->width());
  // The label keeps its own small height in a 400 px document; the holder takes up the rest.
  EXPECT_LT(content->height(), 100);
  EXPECT_EQ(holder->height(), document.viewport()->height());
  EXPECT_EQ(document.verticalScrollBar()->maximum(), 0);

  // Replacing the content keeps the holder.
  auto* next = new QLabel(QStringLiteral("next"));
  document.setContent(next);
  EXPECT_EQ(document.holder(), holder);
  EXPECT_EQ(document.widget(), holder);
  EXPECT_EQ(next->parentWidget(), holder);
}

}  // namespace
}  // namespace lumivane
