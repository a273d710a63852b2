/*
 * Puts a RemotePanel on top of a RemotePanelRig and checks that it follows the shared objects
 * beneath it: the connection's link mode, the LAN server, the relay client with its fake room
 * service, the comment feed and the overlay. Changes come from both sides, by clicking the panel's
 * controls and by calling those objects directly. Network states are waited for in the event loop,
 * while relay retries happen only when a test fires them. The panel is never shown, so visibility
 * is asked relative to it.
 */
#include "ui/remote_panels/remote_panel.h"

#include "remote/lan_base_url.h"
#include "remote_panel_rig.h"
#include "support/temp_dir.h"
#include "ui/panels/glass_palette.h"
#include "ui/panels/pane_segmented_picker.h"
#include "ui/panels/pane_switch.h"
#include "ui/panels/pane_tab_header.h"
#include "ui/panels/qr_display_controls.h"
#include "ui/panels/remote_qr_code.h"
#include "ui/remote_panels/audience_link_block.h"
#include "ui/remote_panels/comments_section.h"
#include "ui/remote_panels/network_section.h"
#include "ui/remote_panels/password_status_label.h"
#include "ui/remote_panels/remote_control_panel.h"
#include "ui/remote_panels/remote_link.h"
#include "ui/remote_panels/room_password_block.h"
#include "ui/remote_panels/room_section.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lumivane {
namespace {

using Phase = AudienceLiveRelay::Phase;
using Kind = LANConnectionState::Kind;

// A rig must outlive its panel, which refers to the rig's objects. The tests declare the rig
// first, so the panel is destroyed before it.
class RemotePanelTest : public testing::TempDirTest {
 protected:
  // A rig of its own for each case, over its own settings file.
  std::unique_ptr<testing::RemotePanelRig> makeRig() {
    // The counter gives a new file name on each call, defaults-0.json and then defaults-1.json, so
    // no settings leak from one case to the next within a test.
    return std::make_unique<testing::RemotePanelRig>(path(QStringLiteral("defaults-%1.json").arg(rigs_++)));
  }

  // Fills the panel's inputs from one rig, so the panel and the test look at the same objects.
  static std::unique_ptr<RemotePanel> makePanel(testing::RemotePanelRig& rig, RemotePage page = RemotePage::audience) {
    return std::make_unique<RemotePanel>(RemotePanelInputs{.server = *rig.server,
                                                           .feed = rig.feed,
                                                           .relay = *rig.relay,
                                                           .qr = *rig.qr,
                                                           .overlay = *rig.overlay,
                                                           .connection = *rig.connection,
                                                           .grid = rig.grid(),
                                                           .page = page});
  }

  // Runs the event loop until the relay reaches the phase, and gives up after five seconds.
  static bool waitForPhase(testing::RemotePanelRig& rig, Phase phase) {
    return QTest::qWaitFor([&] { return rig.relay->phase() == phase; }, 5000);
  }

 private:
  int rigs_ = 0;
};

// Walks through the states of the three channels and compares which parts are visible in each, so
// a part left over from another channel shows up as well as a missing one.
TEST_F(RemotePanelTest, ShowsTheSectionOfTheLiveChannelAndFollowsItsState) {
  // Holds a port, so that a listener asked to use it cannot.
  QTcpServer portTaken;
  ASSERT_TRUE(portTaken.listen(QHostAddress::LocalHost, 0));

  using Setup = std::function<bool(testing::RemotePanelRig&)>;
  // The flags say what must be visible; a false one is checked just as a true one is. The state
  // text is null where neither section shows, and is then not read.
  struct Case {
    const char* name;
    Setup setup;
    // Which parts show.
    bool noLink, room, roomParts, roomLink, network, networkLink, networkMessage;
    // The state line of the section shown.
    const char* state;
  };
  // Only sets the mode and returns without running the event loop, so these cases catch the
  // passing states: the listener still starting, the room still being created.
  const auto choose = [](AudienceLinkMode mode) {
    return [mode](testing::RemotePanelRig& rig) {
      rig.connection->setLinkMode(mode);
      return true;
    };
  };
  // The pairs to compare: closing the audience entrance takes away the local link but leaves the
  // state On, since that line tells of the listener. A relay that has ended keeps the room section
  // on screen, as the mode is still remote, but hides its parts and reads Off.
  const Case cases[] = {
      {"no audience link", [](auto&) { return true; }, true, false, false, false, false, false, false, nullptr},
      {"local while the listener starts", choose(AudienceLinkMode::local), false, false, false, false, true, false,
       false, "Not Connected"},
      {"local and listening",
       [](testing::RemotePanelRig& rig) {
         rig.connection->setLinkMode(AudienceLinkMode::local);
         return rig.waitForListener(Kind::ready);
       },
       false, false, false, false, true, true, false, "On"},
      {"local and listening, audience entrance closed",
       [](testing::RemotePanelRig& rig) {
         rig.connection->setLinkMode(AudienceLinkMode::local);
         if (!rig.waitForListener(Kind::ready)) return false;
         rig.server->setAudienceEnabled(false);
         return true;
       },
       false, false, false, false, true, false, false, "On"},
      {"local and the port taken",
       [&portTaken](testing::RemotePanelRig& rig) {
         // The port is set before the mode, because choosing local is what starts the listener.
         rig.server->listenForTesting(QHostAddress::LocalHost, portTaken.serverPort());
         rig.connection->setLinkMode(AudienceLinkMode::local);
         return rig.waitForListener(Kind::unavailable);
       },
       false, false, false, false, true, false, true, "Not Connected"},
      {"remote while the room is being created", choose(AudienceLinkMode::remote), false, true, true, false, false,
       false, false, "Creating comment room…"},
      {"remote with a room",
       [](testing::RemotePanelRig& rig) {
         rig.connection->setLinkMode(AudienceLinkMode::remote);
         return waitForPhase(rig, Phase::live);
       },
       false, true, true, true, false, false, false, "On"},
      {"remote with the service out of reach",
       [](testing::RemotePanelRig& rig) {
         // Queued before the mode is chosen, so that the request to create a room meets it. The
         // retry waits for the test to fire it, so the phase stays unreachable while the labels
         // are read.
         rig.service.createReplies.push_back({500, "{}"});
         rig.connection->setLinkMode(AudienceLinkMode::remote);
         return waitForPhase(rig, Phase::unreachable);
       },
       false, true, true, false, false, false, false, "Can't reach 127.0.0.1 — retrying…"},
      {"remote with the relay ended",
       [](testing::RemotePanelRig& rig) {
         rig.connection->setLinkMode(AudienceLinkMode::remote);
         if (!waitForPhase(rig, Phase::live)) return false;
         rig.relay->end();
         return true;
       },
       false, true, false, false, false, false, false, "Off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rig = makeRig();
    // The panel is there first: every state is reached by following changes.
    auto panel = makePanel(*rig);
    // A setup returns false when its wait runs out, and the test then stops instead of checking
    // labels in a state that was never reached.
    ASSERT_TRUE(c.setup(*rig));
    const RoomSection& room = *panel->roomSection();
    const NetworkSection& network = *panel->networkSection();
    EXPECT_EQ(panel->noLinkLabel()->isVisibleTo(panel.get()), c.noLink);
    EXPECT_EQ(room.isVisibleTo(panel.get()), c.room);
    EXPECT_EQ(room.roomParts()->isVisibleTo(panel.get()), c.roomParts);
    // The link block does not exist until there has been a room, so the pointer is tested first.
    EXPECT_EQ(room.linkBlock() != nullptr && room.linkBlock()->isVisibleTo(panel.get()), c.roomLink);
    // Every rig here has a room service configured, so this explanation must stay away even when
    // the service cannot be reached.
    EXPECT_FALSE(room.unavailableLabel()->isVisibleTo(panel.get()));
    EXPECT_EQ(network.isVisibleTo(panel.get()), c.network);
    EXPECT_EQ(network.linkParts()->isVisibleTo(panel.get()), c.networkLink);
    EXPECT_EQ(network.messageLabel()->isVisibleTo(panel.get()), c.networkMessage);
    if (c.room) {
      EXPECT_EQ(room.statusLabel()->text(), QString::fromUtf8(c.state));
    }
    if (c.network) {
      EXPECT_EQ(network.stateLabel()->text(), QString::fromUtf8(c.state));
    }
    if (c.roomLink) {
      // The written link and the QR code are separate widgets with an address each, and both must
      // carry the room's.
      EXPECT_EQ(room.linkBlock()->link()->address(), rig->relay->audiencePageURL());
      EXPECT_EQ(room.linkBlock()->code()->address(), rig->relay->audiencePageURL());
    }
    if (c.networkLink) {
      // The audience gets its own page below the base address; the control page uses the base
      // address itself.
      EXPECT_EQ(network.linkBlock()->address(), lanBaseURL() + QStringLiteral("/audience"));
    }
    if (c.networkMessage) {
      EXPECT_EQ(network.messageLabel()->text(), rig->server->connectionState().reason);
      EXPECT_FALSE(network.messageLabel()->text().isEmpty());
    }
  }
}

TEST_F(RemotePanelTest, WithoutARoomServiceTheRoomSectionSaysWhy) {
  auto rig = makeRig();
  // The rig's constructor stores a service address, so it is removed again before the panel is
  // built.
  rig->defaults.remove(QString::fromLatin1(AudienceLiveRelay::kServiceKey));
  auto panel = makePanel(*rig);
  rig->connection->setLinkMode(AudienceLinkMode::remote);
  const RoomSection& room = *panel->roomSection();
  // No wait is needed: without a service no room is requested, and the section gives its reason at
  // once.
  EXPECT_EQ(room.statusLabel()->text(), QStringLiteral("Off"));
  ASSERT_TRUE(room.unavailableLabel()->isVisibleTo(panel.get()));
  EXPECT_EQ(room.unavailableLabel()->text(), rig->relay->unavailableReason());
  EXPECT_FALSE(room.unavailableLabel()->text().isEmpty());
  EXPECT_FALSE(room.roomParts()->isVisibleTo(panel.get())) << "no link and no password without a room";
}

// Follows one link block through two rooms. It is missing until the first room exists, hides when
// that room is lost, and comes back with the next room's address.
TEST_F(RemotePanelTest, TheRoomLinkAppearsOnceTheRoomIsCreated) {
  auto rig = makeRig();
  auto panel = makePanel(*rig);
  rig->connection->setLinkMode(AudienceLinkMode::remote);
  const RoomSection& room = *panel->roomSection();
  // Read before the event loop has run, while the request for the room is still open.
  EXPECT_EQ(room.statusLabel()->text(), QStringLiteral("Creating comment room…"));
  EXPECT_EQ(room.linkBlock(), nullptr);
  ASSERT_TRUE(waitForPhase(*rig, Phase::live));
  ASSERT_NE(room.linkBlock(), nullptr);
  const QString address = rig->relay->audiencePageURL();
  EXPECT_EQ(room.linkBlock()->code()->accessibleName(), QStringLiteral("Audience link"));

  // The link block offers this very link for the board.
  PaneSwitch& show = *room.linkBlock()->boardControls()->showSwitch();
  EXPECT_FALSE(show.box()->isChecked());
  show.box()->click();
  EXPECT_TRUE(rig->qr->isShowing());
  EXPECT_EQ(rig->qr->content(), address);

  // The service forgets the room: its link goes, and the next room's takes its place.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig->service.openWatchers() == 1; }, 5000));
  // The 404 is queued before the watchers are dropped, so that the client finds it when it turns
  // to the service again.
  rig->service.inboxReplies.push_back({404, "{}"});
  rig->service.dropWatchers();
  // Exactly one wait of 0.8 is outstanding: the client has noticed the loss and pauses before its
  // next attempt. Comparing the whole list also rules out a second retry running beside it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig->waits.live() == std::vector<double>{0.8}; }, 5000));
  // During the pause the old address leads nowhere, so the block is hidden, though not deleted.
  EXPECT_FALSE(room.linkBlock()->isVisibleTo(panel.get()));
  // Ends the pause by hand; the client then creates the next room.
  ASSERT_TRUE(rig->waits.fire(0.8));
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig->service.openWatchers() == 1; }, 5000));
  const QString next = rig->relay->audiencePageURL();
  // Without a new address the checks below could not tell an updated block from a stale one.
  ASSERT_NE(next, address);
  ASSERT_TRUE(room.linkBlock()->isVisibleTo(panel.get()));
  EXPECT_EQ(room.linkBlock()->link()->address(), next);
  EXPECT_EQ(room.linkBlock()->code()->address(), next);
  PaneSwitch& showNext = *room.linkBlock()->boardControls()->showSwitch();
  // The switch compares what the board shows with the block's link, so it is off although the
  // board is showing a code.
  EXPECT_FALSE(showNext.box()->isChecked()) << "the board still shows the old room's link";
  showNext.box()->click();
  EXPECT_EQ(rig->qr->content(), next);
}

// The picker and the connection must agree in both directions: a click sets the mode, and a mode
// set elsewhere moves the selection.
TEST_F(RemotePanelTest, ThePickerChoosesTheAudienceChannel) {
  auto rig = makeRig();
  auto panel = makePanel(*rig);
  PaneTabHeader& header = *panel->linkModePicker()->header();
  ASSERT_EQ(header.count(), 3);
  EXPECT_EQ(header.segment(0)->text(), QStringLiteral("OFF"));
  EXPECT_EQ(header.segment(1)->text(), QStringLiteral("Remote"));
  EXPECT_EQ(header.segment(2)->text(), QStringLiteral("Local"));
  // The rig stores the mode "off", so the first segment is selected at the start.
  EXPECT_EQ(header.selectedIndex(), 0);

  header.segment(2)->click();
  EXPECT_EQ(rig->connection->mode(), AudienceLinkMode::local);
  // Choosing Local also opens the audience entrance on the server; the mode alone would let nobody
  // in.
  EXPECT_TRUE(rig->server->audienceEnabled());
  // Another place switches the channel; the picker and the sections follow.
  rig->connection->setLinkMode(AudienceLinkMode::remote);
  EXPECT_EQ(header.selectedIndex(), 1);
  EXPECT_TRUE(panel->roomSection()->isVisibleTo(panel.get()));
  EXPECT_FALSE(panel->networkSection()->isVisibleTo(panel.get()));
}

// The number drawn is replaced by a fixed one so that the padding can be checked. One click must
// change the field, the relay and the status label, with no separate submit.
TEST_F(RemotePanelTest, NewPINIsSixDigitsInTheFieldAndTheRelayAlike) {
  struct Case {
    quint32 drawn;
    const char* pin;
  };
  // The two ends of the six-digit range and a short number: 42 has two digits and gets four zeros
  // in front. Without the padding 0 would come out as a single digit.
  const Case cases[] = {{0, "000000"}, {42, "000042"}, {999'999, "999999"}};
  auto rig = makeRig();
  auto panel = makePanel(*rig);
  rig->connection->setLinkMode(AudienceLinkMode::remote);
  RoomPasswordBlock& block = *panel->roomSection()->passwordBlock();
  ASSERT_TRUE(block.isVisibleTo(panel.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pin);
    // Set on the finished panel before each click, so the panel must call it afresh for every PIN.
    panel->drawPIN = [&c] { return c.drawn; };
    block.newPINButton()->click();
    EXPECT_EQ(block.field()->text(), QString::fromLatin1(c.pin));
    EXPECT_EQ(rig->relay->roomPassword(), QString::fromLatin1(c.pin));
    EXPECT_EQ(block.status()->textLabel()->text(), QStringLiteral("Password Required"));
  }
}

// The field and the relay's password are kept apart on purpose. Typing changes the field, Return
// hands it to the relay, and the relay's value comes back into the field only when the block
// appears on screen again.
TEST_F(RemotePanelTest, TheRoomPasswordIsADraftUntilSubmittedAndResetWhenItComesBack) {
  auto rig = makeRig();
  // Stored before the panel exists and before the block is visible; choosing remote then shows the
  // block and fills the field.
  rig->relay->setRoomPassword(QStringLiteral("stored"));
  auto panel = makePanel(*rig);
  rig->connection->setLinkMode(AudienceLinkMode::remote);
  RoomPasswordBlock& block = *panel->roomSection()->passwordBlock();
  QLineEdit& field = *block.field();
  EXPECT_EQ(field.text(), QStringLiteral("stored")) << "the block came on screen";

  field.clear();
  QTest::keyClicks(&field, QStringLiteral(" 12 34 "));
  EXPECT_EQ(rig->relay->roomPassword(), QStringLiteral("stored")) << "typing changes only the draft";
  QTest::keyClick(&field, Qt::Key_Return);
  // Spaces at the ends are trimmed on submitting and the one in the middle stays: " 12 34 "
  // becomes "12 34".
  EXPECT_EQ(rig->relay->roomPassword(), QStringLiteral("12 34"));
  EXPECT_EQ(field.text(), QStringLiteral(" 12 34 ")) << "the field keeps what was typed";

  // An empty password from elsewhere updates the status label at once, while the text in the field
  // is left alone so that a draft is not lost.
  rig->relay->setRoomPassword(QString());
  EXPECT_EQ(block.status()->textLabel()->text(), QStringLiteral("No Password"));
  EXPECT_EQ(field.text(), QStringLiteral(" 12 34 ")) << "not while the block stays on screen";

  rig->relay->setRoomPassword(QStringLiteral("5678"));
  // Going to local and back hides the block and shows it again, which is what replaces the draft
  // with the stored password.
  rig->connection->setLinkMode(AudienceLinkMode::local);
  rig->connection->setLinkMode(AudienceLinkMode::remote);
  EXPECT_EQ(field.text(), QStringLiteral("5678"));
}

// Two separate conditions bear on the overlay switch: it is disabled while comments are not
// accepted, and a message appears when the overlay is on but cannot run. Neither of them changes
// the switch's value.
TEST_F(RemotePanelTest, DesktopOverlayWaitsForCommentsAndSaysWhyItCannotRun) {
  auto rig = makeRig();
  // Turned on before the panel is built, so the switch has to show a value that it did not set
  // itself.
  rig->overlay->setEnabled(true);
  auto panel = makePanel(*rig);
  CommentsSection& comments = *panel->commentsSection();
  PaneSwitch& overlay = *comments.desktopOverlay();
  EXPECT_TRUE(overlay.isEnabled());
  EXPECT_TRUE(overlay.box()->isChecked());
  EXPECT_EQ(comments.acceptedState()->text(), QStringLiteral("On"));

  // The feed accepts comments at the start, so the first click stops them and the second accepts
  // them again.
  comments.acceptComments()->box()->click();
  EXPECT_FALSE(rig->feed.commentsEnabled());
  EXPECT_EQ(comments.acceptedState()->text(), QStringLiteral("Off"));
  EXPECT_FALSE(overlay.isEnabled());
  EXPECT_TRUE(overlay.box()->isChecked()) << "the overlay keeps its value";
  EXPECT_TRUE(rig->overlay->enabled());

  comments.acceptComments()->box()->click();
  EXPECT_TRUE(overlay.isEnabled());
  EXPECT_TRUE(overlay.box()->isChecked());

  // Attached on a desktop without a compositing manager, the overlay cannot run.
  EXPECT_FALSE(comments.overlayUnavailable()->isVisibleTo(panel.get()));
  rig->effects.compositing = false;
  // The overlay is given its feed only now, after compositing was turned off, so the attempt made
  // by sync() meets a desktop it cannot draw on.
  rig->overlay->setDependencies({.feed = &rig->feed});
  rig->overlay->sync();
  // Ensures that there is a reason at all, so the text comparison below cannot pass with two empty
  // strings.
  ASSERT_FALSE(rig->overlay->unavailableReason().isEmpty());
  EXPECT_TRUE(comments.overlayUnavailable()->isVisibleTo(panel.get()));
  EXPECT_EQ(comments.overlayUnavailable()->text(), rig->overlay->unavailableReason());
  // With the overlay switched off there is nothing to explain, so the message goes although the
  // desktop still does not composite.
  overlay.box()->click();
  EXPECT_FALSE(rig->overlay->enabled());
  EXPECT_FALSE(comments.overlayUnavailable()->isVisibleTo(panel.get()));
}

// The items stand in the order of the modes array, so an index in the picker can be read as a
// mode: 2 is rise and 3 is banner.
TEST_F(RemotePanelTest, TheDisplayPickerListsEveryModeAndSetsTheFeeds) {
  auto rig = makeRig();
  auto panel = makePanel(*rig);
  QComboBox& picker = *panel->commentsSection()->displayPicker();
  ASSERT_EQ(picker.count(), 4);
  const AudienceCommentMode modes[] = {AudienceCommentMode::overlay, AudienceCommentMode::ticker,
                                       AudienceCommentMode::rise, AudienceCommentMode::banner};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(picker.itemText(i), title(modes[i]));
  EXPECT_EQ(picker.currentIndex(), 0);

  picker.setCurrentIndex(3);
  // Setting the index from code does not raise activated, which a combo box sends only for a
  // choice by the user, so the test sends it itself.
  emit picker.activated(3);
  EXPECT_EQ(rig->feed.mode(), AudienceCommentMode::banner);
  // The other direction: a mode set on the feed moves the picker without any choice by the user.
  rig->feed.setMode(AudienceCommentMode::rise);
  EXPECT_EQ(picker.currentIndex(), 2);
}

// On this page the panel holds a RemoteControlPanel as its child, and the audience page's sections
// are not built at all, so their accessors return null.
TEST_F(RemotePanelTest, TheAdministratorPageIsTheRemoteControlPanel) {
  auto rig = makeRig();
  auto panel = makePanel(*rig, RemotePage::administrator);
  ASSERT_NE(panel->controlPanel(), nullptr);
  EXPECT_EQ(panel->controlPanel()->parentWidget(), panel.get());
  EXPECT_EQ(panel->commentsSection(), nullptr);
  EXPECT_EQ(panel->roomSection(), nullptr);

  // Its flat disclosure button reads on the dark glass, as the labels beside it do.
  QToolButton* preview = nullptr;
  // The button is found by its visible text, so the test does not depend on where in the panel it
  // sits.
  for (QToolButton* button : panel->controlPanel()->findChildren<QToolButton*>()) {
    if (button->text() == QStringLiteral("Preview")) preview = button;
  }
  ASSERT_NE(preview, nullptr);
  // A flat button draws its text in the ButtonText colour, so that is the palette role to compare,
  // not WindowText.
  EXPECT_EQ(preview->palette().color(QPalette::ButtonText), glassPalette().color(QPalette::ButtonText));
}

}  // namespace
}  // namespace lumivane
