/*
 * Checks the panel's remote section: the display menu, the collapsible group, which blocks it
 * shows, the addresses it offers and the password field. Each test sets the shared server and
 * comments state, calls panel() to build the section and mostly expand() to open the group, then
 * compares the widgets with that state. Changes are also made from both sides while the group is
 * open, to see that section and server keep in step. The panel is never shown on screen, so
 * visibility is judged by the hidden flag of each widget.
 */
#include "ui/tray_panel/tray_panel_remote.h"

#include "content/qr_board.h"
#include "platform/defaults.h"
#include "remote/admin_controls.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/panels/remote_qr_code.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumivane {
namespace {

// The same key reads the password through the server's secrets and straight from the defaults.
const QString kPasswordKey = QString::fromLatin1(SignServer::kPasswordKey);

// The panel's remote section over fresh shared objects, with a host name the test sets and a
// clipboard and browser that go nowhere.
class TrayPanelRemoteTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    shared_ = std::make_unique<testing::SharedObjects>(*defaults_, path(QStringLiteral("fonts")));
    // Reads the member at each call, so a test can change the host name after the section is
    // built.
    services_.hostName = [this] { return hostName; };
    services_.openURL = [](const QUrl&) {};
    services_.copyText = [](const QString&) {};
  }

  // The section refers to the shared objects, so it is destroyed before them.
  void TearDown() override {
    panel_.reset();
    shared_.reset();
  }

  // The section as the panel builds it each time it opens.
  QWidget& panel() {
    // Building again destroys the earlier section; references taken from child() before that must
    // not be used any more.
    panel_ = std::make_unique<QWidget>();
    auto* stack = new QVBoxLayout(panel_.get());
    addPanelRemoteSection(*stack, shared_->objects(), services_);
    return *panel_;
  }

  template <typename Widget>
  Widget& child(const char* name) {
    // Throws when the name or the type does not match, so a test never goes on with a null widget.
    auto* found = panel_->findChild<Widget*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no widget ") + name);
    return *found;
  }

  // A click on the header toggles the group: this opens a closed one, and a second call closes it
  // again.
  void expand() { child<QToolButton>("participationHeader").click(); }
  // Tells the widget's own hidden flag. A block inside a closed group can still count as shown, so
  // tests open the group first.
  bool shown(const char* name) { return !child<QWidget>(name).isHidden(); }

  testing::SharedObjects& shared() { return *shared_; }
  Defaults& defaults() { return *defaults_; }

  QString hostName = QStringLiteral("studio");

 private:
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<testing::SharedObjects> shared_;
  MenuServices services_;
  std::unique_ptr<QWidget> panel_;
};

TEST_F(TrayPanelRemoteTest, DisplayDestinationsOffersTheBoardMenusRows) {
  panel();
  QPushButton& button = child<QPushButton>("displayDestinations");
  EXPECT_EQ(button.text(), QStringLiteral("Display Destinations"));
  ASSERT_NE(button.menu(), nullptr);
  std::vector<std::string> items;
  for (const QAction* item : button.menu()->actions()) {
    // Separators become "---" and entries with a submenu get " >", so one list checks order, text
    // and structure together.
    items.push_back(item->isSeparator() ? "---" : item->text().toStdString() + (item->menu() ? " >" : ""));
  }
  EXPECT_EQ(items, (std::vector<std::string>{"Desktop Wallpaper >", "Board Display >", "---", "Reset Presentation"}));
}

TEST_F(TrayPanelRemoteTest, GroupStartsCollapsedEveryTimeItIsBuilt) {
  panel();
  // Button texts in Qt take a single & as a shortcut mark, so the doubled one is displayed as one
  // &.
  EXPECT_EQ(child<QToolButton>("participationHeader").text(), QStringLiteral("Participation && Remote"));
  EXPECT_FALSE(shown("participationContent"));
  expand();
  EXPECT_TRUE(shown("participationContent"));

  // The first section was left open; the new one must not take that over.
  panel();
  EXPECT_FALSE(shown("participationContent"));
}

TEST_F(TrayPanelRemoteTest, TheClosedGroupsArrowPointsAlongTheReadingDirection) {
  const struct {
    Qt::LayoutDirection direction;
    Qt::ArrowType closed;
  } cases[] = {{Qt::LeftToRight, Qt::RightArrow}, {Qt::RightToLeft, Qt::LeftArrow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction == Qt::RightToLeft ? "right to left" : "left to right");
    // The direction is set for the whole application and before the section is built; it is put
    // back after the loop for the tests that follow.
    QApplication::setLayoutDirection(c.direction);
    panel();
    QToolButton& header = child<QToolButton>("participationHeader");
    EXPECT_EQ(header.arrowType(), c.closed);
    expand();
    EXPECT_EQ(header.arrowType(), Qt::DownArrow);
    // The group is open here, so this click closes it and the arrow must return to its first
    // direction.
    expand();
    EXPECT_EQ(header.arrowType(), c.closed);
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(TrayPanelRemoteTest, ContentFollowsAdminControlsAndComments) {
  struct Case {
    bool adminControls;
    bool comments;
    bool audienceBlock;
    bool controlBlock;
  };
  // The third case is the telling one: comments alone do not bring up the audience link, which
  // needs admin controls as well. The control page depends on admin controls only.
  for (const Case c : {Case{true, true, true, true}, Case{true, false, false, true}, Case{false, true, false, false},
                       Case{false, false, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "admin " << c.adminControls << ", comments " << c.comments);
    // Both states are set before the section is built, so this covers its start; the next test
    // covers changes while it is open.
    setAdminControls(shared().server, c.adminControls);
    shared().comments.setCommentsEnabled(c.comments);
    panel();
    expand();
    EXPECT_TRUE(shown("adminControls"));
    EXPECT_EQ(child<QCheckBox>("adminControls").isChecked(), c.adminControls);
    EXPECT_EQ(shown("audienceLinkBlock"), c.audienceBlock);
    EXPECT_EQ(shown("controlPageBlock"), c.controlBlock);
  }
}

TEST_F(TrayPanelRemoteTest, ContentFollowsChangesMadeWhileOpen) {
  setAdminControls(shared().server, true);
  shared().comments.setCommentsEnabled(true);
  // Stored beforehand to show that switching the admin controls off does not remove it.
  shared().server.secrets().setPassword(kPasswordKey, QStringLiteral("kept"));
  panel();
  expand();

  // Switched off elsewhere: the QR code goes, the control page stays.
  shared().comments.setCommentsEnabled(false);
  EXPECT_FALSE(shown("audienceLinkBlock"));
  EXPECT_TRUE(shown("controlPageBlock"));

  // The panel's own switch: stored, and only the switch stays; the password is not touched.
  child<QCheckBox>("adminControls").click();
  EXPECT_FALSE(adminControlsEnabled(shared().server));
  EXPECT_FALSE(shared().server.administratorEnabled());
  EXPECT_FALSE(shown("controlPageBlock"));
  EXPECT_EQ(shared().server.secrets().password(kPasswordKey), QStringLiteral("kept"));

  // Switched on from outside: the checkbox and the control page must both come back without
  // building the section again.
  setAdminControls(shared().server, true);
  EXPECT_TRUE(child<QCheckBox>("adminControls").isChecked());
  EXPECT_TRUE(shown("controlPageBlock"));
}

TEST_F(TrayPanelRemoteTest, QRCodeAndAddressTextCarryTheSameAddress) {
  panel();
  expand();
  // Looks the widgets up at each call, so it also serves after the group is reopened. The
  // assertion inside returns from the lambda only, not from the test.
  const auto check = [this](const QString& expected) {
    const RemoteQRCode& code = child<RemoteQRCode>("audienceQRCode");
    EXPECT_EQ(child<QLabel>("audienceAddress").text(), expected);
    EXPECT_EQ(code.address(), expected);
    EXPECT_EQ(code.accessibleDescription(), expected);
    EXPECT_EQ(code.accessibleName(), QStringLiteral("Live Link"));
    const std::optional<QImage> image = RemoteQRCode::qrImage(code.address());
    ASSERT_TRUE(image);
    // Compares the code made from the widget's address with one made here from the expected text,
    // with the same quiet zone, so equal images mean equal content.
    EXPECT_EQ(*image, QRBoard::makeMatrix(expected)->makeImage(RemoteQRCode::kQuietZoneModules));
  };
  // The plain host name "studio" gets ".local" added.
  check(QStringLiteral("http://studio.local:7878/audience"));
  EXPECT_EQ(child<QLabel>("remoteAddress").text(), QStringLiteral("http://studio.local:7878"));

  // The addresses are made afresh when the group opens again.
  hostName = QStringLiteral("stage.local");
  // The group is open, so this click closes it, and expand() then opens it with the new host name.
  child<QToolButton>("participationHeader").click();
  expand();
  // "stage.local" already has the ending and must not become "stage.local.local".
  check(QStringLiteral("http://stage.local:7878/audience"));
  EXPECT_EQ(child<QLabel>("remoteAddress").text(), QStringLiteral("http://stage.local:7878"));
}

TEST_F(TrayPanelRemoteTest, PasswordIsStoredKeyByKeyUntrimmed) {
  shared().server.secrets().setPassword(kPasswordKey, QStringLiteral("old"));
  panel();
  expand();
  QLineEdit& field = child<QLineEdit>("lanPassword");
  EXPECT_EQ(field.text(), QStringLiteral("old"));
  EXPECT_EQ(field.echoMode(), QLineEdit::Password);

  // clear() changes the text without the textEdited signal, which Qt sends for edits by the user
  // only.
  field.clear();  // not an edit of the user's: nothing is written
  EXPECT_EQ(shared().server.secrets().password(kPasswordKey), QStringLiteral("old"));

  QString typed;
  // The stored value goes through " ", " a", " a ", " a b" and " a b ": a single space already
  // counts as a password, and spaces at the ends are kept.
  for (const QChar key : QStringLiteral(" a b ")) {
    QTest::keyClicks(&field, QString(key));
    typed += key;
    EXPECT_EQ(shared().server.secrets().password(kPasswordKey), typed);
  }
  EXPECT_EQ(defaults().string(kPasswordKey), QStringLiteral(" a b "));

  // Clearing the field removes the password.
  field.selectAll();
  // Backspace is a key of the user's, so unlike clear() above it must be written through.
  QTest::keyClick(&field, Qt::Key_Backspace);
  // The entry is gone, not stored as an empty text, and the defaults hold no value for the key
  // either.
  EXPECT_EQ(shared().server.secrets().password(kPasswordKey), std::nullopt);
  EXPECT_FALSE(defaults().containsStoredValue(kPasswordKey));
}

}  // namespace
}  // namespace lumivane
