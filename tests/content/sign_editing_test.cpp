/*
 * Checks one edit of the message on the board, from begin() to either commit() or cancel().
 * Beginning copies the message into the draft and remembers the starting state; typing goes
 * through the model's live draft. Committing shows the cleaned draft, hides the code and overlay
 * and records the text among the recent messages, while cancelling restores the message and
 * whether the board was playing. Both do nothing unless an edit is open.
 */
#include "content/sign_editing.h"

#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

class SignEditingTest : public testing::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    makeStores();
  }

  // A new settings file and new objects over it (table cases start each from one).
  void fresh() {
    // Taken down in reverse order of building: the editing object refers to the recent messages,
    // and these and the QR board refer to the settings that are replaced next.
    editing_.reset();
    recents_.reset();
    qr_.reset();
    freshDefaults();
    makeStores();
  }

  void makeStores() {
    qr_ = std::make_unique<QRBoard>(*defaults_);
    recents_ = std::make_unique<RecentMessages>(*defaults_);
    editing_ = std::make_unique<SignEditing>(*recents_);
  }

  // A full-board QR code and a clock over the message, as the board may show them mid-edit.
  void showCodeAndClock() {
    qr_->setContent(QStringLiteral("a"));
    qr_->setPlacement(QRPlacement::full);
    qr_->setIsShowing(true);
    model_->setOverlayKind(DynamicOverlayKind::clock);
  }

  // Members are destroyed in reverse order of declaration, so editing_ goes before the recents_ it
  // refers to. Keep this order.
  std::unique_ptr<QRBoard> qr_;
  std::unique_ptr<RecentMessages> recents_;
  std::unique_ptr<SignEditing> editing_;
};

TEST_F(SignEditingTest, BeginCopiesTheMessageIntoTheStoredDraftAndKeepsTheFirstEditsPoint) {
  model_->submit(QStringLiteral("hello"));
  // The draft differs from the message and the board is stopped, so the test can tell that begin()
  // copies the message and does not start the board.
  model_->assignDraft(QStringLiteral("stale"));
  model_->signOff();
  showCodeAndClock();
  QSignalSpy changes(editing_.get(), &SignEditing::didChange);

  editing_->begin(*model_, QPointF(12, 34));

  EXPECT_TRUE(editing_->isEditing());
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(editing_->initialPoint(), QPointF(12, 34));
  EXPECT_EQ(model_->draft(), QStringLiteral("hello"));
  // Reads the draft back from the settings, where it must already be before anything is typed.
  EXPECT_EQ(LiveState::load(*defaults_)->draft, QStringLiteral("hello"));
  // Beginning changes nothing the board shows.
  EXPECT_FALSE(model_->isPlaying());
  EXPECT_TRUE(qr_->isShowing());
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::clock);

  // While an edit is open, a further begin() is ignored, with or without a point, and sends no
  // signal.
  editing_->begin(*model_, QPointF(1, 1));
  editing_->begin(*model_);
  EXPECT_EQ(editing_->initialPoint(), QPointF(12, 34));
  EXPECT_EQ(changes.count(), 1);

  // The baseline is the first edit's too: cancelling leaves the board stopped.
  model_->setLiveDraft(QStringLiteral("typed"));
  editing_->cancel(*model_);
  EXPECT_EQ(model_->message(), QStringLiteral("hello"));
  EXPECT_FALSE(model_->isPlaying());
}

TEST_F(SignEditingTest, CommitShowsTheDraftOverTheCodeAndOverlayAndRecordsIt) {
  // Recents are listed newest first. The draft "  new   text " is cleaned to "new text", which
  // matches the entry recorded with two spaces, so the list stays at three.
  recents_->record(QStringLiteral("older"));
  recents_->record(QStringLiteral("new  text"));
  recents_->record(QStringLiteral("newest"));
  showCodeAndClock();
  editing_->begin(*model_, QPointF(3, 4));
  model_->setLiveDraft(QStringLiteral("  new   text "));

  editing_->commit(*model_, *qr_);

  EXPECT_FALSE(editing_->isEditing());
  EXPECT_EQ(editing_->initialPoint(), std::nullopt);
  EXPECT_FALSE(qr_->isShowing());
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::none);
  EXPECT_EQ(model_->message(), QStringLiteral("new text"));
  EXPECT_TRUE(model_->isPlaying());
  // Already among the recents: moved to the front, not added twice.
  EXPECT_EQ(recents_->messages(),
            (QStringList{QStringLiteral("new text"), QStringLiteral("newest"), QStringLiteral("older")}));
}

TEST_F(SignEditingTest, CommittingAnEmptyDraftStopsTheBoardAndRecordsNothing) {
  model_->submit(QStringLiteral("last"));
  showCodeAndClock();
  editing_->begin(*model_);
  // Only white space, so the cleaned draft is empty. The board stops but keeps "last" as its
  // message, and the code and overlay are still taken away.
  model_->setLiveDraft(QStringLiteral(" \n "));

  editing_->commit(*model_, *qr_);

  EXPECT_FALSE(editing_->isEditing());
  EXPECT_FALSE(model_->isPlaying());
  EXPECT_EQ(model_->draft(), QString());
  EXPECT_EQ(model_->message(), QStringLiteral("last"));
  EXPECT_FALSE(qr_->isShowing());
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::none);
  EXPECT_TRUE(recents_->messages().isEmpty());
}

TEST_F(SignEditingTest, CancelRestoresTheMessageAndPlayingStateButNotTheCodeOrOverlay) {
  struct Case {
    const char* name;
    bool playing;
  };
  for (const Case& c : {Case{"playing", true}, Case{"stopped", false}}) {
    SCOPED_TRACE(c.name);
    fresh();
    model_->submit(QStringLiteral("before"));
    // Typing starts the board in either case, so for the stopped one cancel() has to stop it
    // again.
    if (!c.playing) model_->signOff();
    showCodeAndClock();
    editing_->begin(*model_);
    model_->setLiveDraft(QStringLiteral("typing starts the board"));

    editing_->cancel(*model_);

    EXPECT_FALSE(editing_->isEditing());
    EXPECT_EQ(model_->message(), QStringLiteral("before"));
    EXPECT_EQ(model_->draft(), QStringLiteral("before"));
    EXPECT_EQ(model_->isPlaying(), c.playing);
    EXPECT_TRUE(qr_->isShowing());
    EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::clock);
    // Text that was typed and then cancelled must not turn up among the recent messages.
    EXPECT_TRUE(recents_->messages().isEmpty());
  }
}

TEST_F(SignEditingTest, CommitAndCancelWithoutAnOpenEditChangeNothing) {
  model_->submit(QStringLiteral("shown"));
  // Draft and message differ so that a stray call would show: a commit would put "draft" on the
  // board, and a cancel would set the draft back to "shown".
  model_->assignDraft(QStringLiteral("draft"));
  showCodeAndClock();
  // Listens for the signal sent before a change, so even an announced change that alters nothing
  // is caught.
  QSignalSpy changes(editing_.get(), &SignEditing::willChange);

  editing_->commit(*model_, *qr_);
  editing_->cancel(*model_);

  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(qr_->isShowing());
  EXPECT_EQ(model_->overlayKind(), DynamicOverlayKind::clock);
  EXPECT_EQ(model_->message(), QStringLiteral("shown"));
  EXPECT_EQ(model_->draft(), QStringLiteral("draft"));
  EXPECT_TRUE(recents_->messages().isEmpty());
}

}  // namespace
}  // namespace lumivane
