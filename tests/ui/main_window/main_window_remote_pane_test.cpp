/*
 * Reads the remote pane's QR cards back from a grab of the screen, so an address is judged as
 * displayed, not as stored. SetUp brings the server to ready and opens the inspector on the remote
 * pane before a test shows the window. Each test then picks a remote page, waits for its card,
 * scans it and compares the result with lanBaseURL().
 */
#include "ui/main_window/main_window_fixture.h"

#include "remote/lan_base_url.h"
#include "support/qr_reader.h"
#include "ui/panels/inspector_navigation.h"
#include "ui/panels/pane_tabs.h"
#include "ui/panels/remote_qr_code.h"
#include "ui/remote_panels/address_text.h"
#include "ui/remote_panels/remote_link.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// The remote pane of a shown main window, with the LAN remote listening on loopback: what a
// phone's camera would see of its QR cards, grabbed from the screen.
class MainWindowRemotePaneTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    shared().server.listenForTesting(QHostAddress::LocalHost, 0);
    shared().server.refreshListening();
    // A fatal failure here makes GoogleTest skip the test body, so no test scans a card while the
    // server is not ready.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shared().server.connectionState().kind == LANConnectionState::Kind::ready; }, 5000));
    shared().navigation.setPage(Pane::remote);
    shared().navigation.setInspectorVisible(true);
    shared().accessibility.setReduceMotion(true);
  }

  QWidget* panel() const {
    // The cast is needed because window() is not const: it builds the window on first use, so even
    // this query can create it.
    InspectorNavigation* navigation = const_cast<MainWindowRemotePaneTest*>(this)->window().inspectorNavigation();
    if (navigation == nullptr) return nullptr;
    auto* pane = qobject_cast<QScrollArea*>(navigation->tabs()->content());
    return pane != nullptr ? pane->widget() : nullptr;
  }

  template <class T>
  T* shownChild() const {
    QWidget* content = panel();
    if (content == nullptr) return nullptr;
    for (T* child : content->findChildren<T*>()) {
      // Visibility is asked relative to the pane's content, so a child on a hidden page is passed
      // over even though findChildren still returns it.
      if (child->isVisibleTo(content)) return child;
    }
    return nullptr;
  }

  // The codes a reader finds in the card as it stands on the screen.
  QStringList scanFromScreen(RemoteQRCode& card) {
    auto* pane = qobject_cast<QScrollArea*>(window().inspectorNavigation()->tabs()->content());
    QStringList found;
    // The caller judges what was found, nothing included.
    (void)QTest::qWaitFor(
        [&] {
          // Scrolled to once the pane has laid the card out.
          pane->ensureWidgetVisible(&card, 0, 0);
          // Worked out again on each attempt, since layout and scrolling move the card on the
          // screen.
          const QPoint origin = card.mapToGlobal(QPoint(0, 0));
          const QImage grab =
              card.screen()->grabWindow(0, origin.x(), origin.y(), card.width(), card.height()).toImage();
          // Each attempt replaces the last, so after a timeout the list is empty.
          found = testing::readQRCodes(grab);
          return !found.isEmpty();
        },
        5000);
    return found;
  }
};

TEST_F(MainWindowRemotePaneTest, TheControlPagePreviewScansToTheRemoteAddress) {
  shared().navigation.setRemote(RemotePage::administrator);
  showActive();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownChild<RemoteLink>() != nullptr; }, 5000));
  EXPECT_EQ(shownChild<RemoteLink>()->addressText()->toPlainText(), lanBaseURL());

  QAbstractButton* preview = nullptr;
  for (QAbstractButton* button : panel()->findChildren<QAbstractButton*>()) {
    if (button->text() == QStringLiteral("Preview")) preview = button;
  }
  ASSERT_NE(preview, nullptr);
  // Clicked only when unchecked, as a click on a checked toggle would switch the preview off.
  if (!preview->isChecked()) preview->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownChild<RemoteQRCode>() != nullptr; }, 5000));
  RemoteQRCode& card = *shownChild<RemoteQRCode>();
  EXPECT_EQ(scanFromScreen(card), QStringList{lanBaseURL()});
}

TEST_F(MainWindowRemotePaneTest, TheLocalAudienceCardScansToTheAudiencePage) {
  shared().navigation.setRemote(RemotePage::audience);
  shared().audienceConnection.setLinkMode(AudienceLinkMode::local);
  showActive();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownChild<RemoteQRCode>() != nullptr; }, 5000));
  RemoteQRCode& card = *shownChild<RemoteQRCode>();
  // Comparing whole lists demands exactly one code: a second code in the grab fails as surely as a
  // wrong address.
  EXPECT_EQ(scanFromScreen(card), QStringList{lanBaseURL() + QStringLiteral("/audience")});
}

}  // namespace
}  // namespace lumivane
