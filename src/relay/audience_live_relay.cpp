/*
 * Keeps a comment room going through a chain of callbacks instead of a blocking loop: find or
 * create the room, send a waiting password, fix the starting comment number, watch a socket, catch
 * up when it drops, then wait and begin again. A shared Run travels through the chain, and marking
 * it cancelled stops callbacks whose answers are still on the way. The socket and the inbox are
 * both asked for what follows lastSeq_, so neither source repeats the other. Published values
 * change between a willChange and a didChange.
 */
#include "relay/audience_live_relay.h"

#include "model/sign/label_text.h"
#include "platform/boot_clock.h"
#include "platform/defaults.h"
#include "platform/secret_store.h"
#include "platform/test_run_detection.h"

#include <algorithm>
#include <utility>

namespace lumivane {
namespace {

// The macro only marks the text for translation; start() translates it at run time, and the
// context name given there must match this one.
constexpr LabelText kNoServiceText =
    QT_TRANSLATE_NOOP3("AudienceLiveRelay", "No comment-room service is configured.",
                       "Status of the internet comment room when no relay service address is set");
constexpr LabelText kSetServiceText = QT_TRANSLATE_NOOP3(
    "AudienceLiveRelay", "To use one, set its address as “%1” in %2 and choose Remote again.",
    "How to configure the internet comment room's relay service: %1 is the setting's name, %2 the settings file");

// Lets go of a wait, which may be the one whose callback is running: it goes on a later turn.
void dropLater(std::unique_ptr<QObject>& wait) {
  // Releasing empties the slot at once, so nothing else deletes the wait. Until the deferred
  // deletion it may still fire, which is why the callbacks check for a cancelled run or a stopped
  // keep-alive.
  if (wait) wait.release()->deleteLater();
}

void replaceWait(std::unique_ptr<QObject>& slot, std::unique_ptr<QObject> next) {
  dropLater(slot);
  slot = std::move(next);
}

}  // namespace

// One run of the watch loop. `end` marks it cancelled and lets go of it; its pending wait goes
// with it, and the callbacks still outstanding find it cancelled.
struct AudienceLiveRelay::Run {
  bool cancelled = false;
  // The length of the latest wait. backOff doubles it before use, so starting at 0.8 makes the
  // first wait 1.6 seconds.
  double backoff = kFirstBackoffSeconds;
  std::unique_ptr<QObject> pendingWait;
  std::unique_ptr<QObject> keepAliveWait;
  // One flag for each socket, shared with its keep-alive callbacks. A new socket gets a new flag,
  // so the old chain stays stopped.
  std::shared_ptr<bool> keepAliveStopped;
};

AudienceLiveRelay::AudienceLiveRelay(Defaults& defaults, bool autoStart, Environment environment, QObject* parent)
    : ObservableObject(parent), defaults_(defaults), environment_(std::move(environment)) {
  if (!environment_.secrets) environment_.secrets = std::make_shared<SecretStore>(defaults_);
  roomPassword_ = environment_.secrets->password(QString::fromLatin1(kPasswordKey)).value_or(QString());
  if (const auto saved = environment_.secrets->password(QString::fromLatin1(kRoomKey))) {
    // Saved text that does not parse leaves the room unset, and the loop then creates a new one.
    if (auto room = AudienceLiveRoom::fromJson(saved->toUtf8())) {
      room_ = std::move(*room);
      // Makes the first pass of the loop ask the inbox for the newest number before it opens a
      // socket.
      resumedWithBacklog_ = true;
      // A change the service never confirmed before the last quit goes out again.
      passwordSyncPending_ = defaults_.boolean(QString::fromLatin1(kPasswordPendingKey)).value_or(false);
    }
  }
  if (autoStart && defaults_.boolean(QString::fromLatin1(kEnabledKey)).value_or(false) && !isTestRun()) start();
}

// Unlike end(), this leaves the saved room and the service's room alone, so the next launch can
// resume them. The waits are destroyed at once instead of later, because the pending one's
// callback holds a plain `this`.
AudienceLiveRelay::~AudienceLiveRelay() {
  if (watchTask_) {
    watchTask_->cancelled = true;
    watchTask_->pendingWait.reset();
    watchTask_->keepAliveWait.reset();
  }
  if (liveSocket_) liveSocket_->cancel();
}

std::optional<QUrl> AudienceLiveRelay::serviceBase() const {
  return relayServiceBase(defaults_.string(QString::fromLatin1(kServiceKey)).value_or(QString()));
}

QString AudienceLiveRelay::audiencePageURL() const {
  const auto base = serviceBase();
  if (!room_ || !base) return {};
  return audiencePageAddress(*base, *room_).toString(QUrl::FullyEncoded);
}

void AudienceLiveRelay::start() {
  // There is no control for the service's address: the reason says where it is set.
  const QString reason = serviceBase() ? QString()
                                       : kNoServiceText.translated("AudienceLiveRelay") + QLatin1Char(' ') +
                                             kSetServiceText.translated("AudienceLiveRelay")
                                                 .arg(QString::fromLatin1(kServiceKey), defaults_.filePath());
  // Published before the early return below, so that a reason set earlier is also cleared once an
  // address is configured.
  if (reason != unavailableReason_) {
    emit willChange();
    unavailableReason_ = reason;
    emit didChange();
  }
  if (!reason.isEmpty() || watchTask_) return;
  // The phase has to leave `off` before the queued step runs, since loopTop stops when it finds
  // `off`. Setting watchTask_ in this same turn makes a second start() return early.
  setPhase(Phase::connecting);
  watchTask_ = std::make_shared<Run>();
  // The loop runs as a task of its own, after the caller's turn.
  QMetaObject::invokeMethod(
      this,
      [self = QPointer<AudienceLiveRelay>(this), run = watchTask_] {
        if (self) self->loopTop(run);
      },
      Qt::QueuedConnection);
}

void AudienceLiveRelay::end() {
  if (watchTask_) {
    // Cancelled first, so that whatever the socket or a request still reports ends in its
    // callback. The waits are dropped for later deletion because end() may be called from inside
    // one of them.
    watchTask_->cancelled = true;
    dropLater(watchTask_->pendingWait);
    dropLater(watchTask_->keepAliveWait);
    watchTask_.reset();
  }
  if (liveSocket_) std::exchange(liveSocket_, nullptr)->cancel();
  // Copied before the room is cleared, because the closing request below still needs its code and
  // key.
  const std::optional<AudienceLiveRoom> ended = room_;
  resumedWithBacklog_ = false;
  setRoom(std::nullopt);
  setPhase(Phase::off);
  setPasswordSyncPending(false);
  environment_.secrets->setPassword(QString::fromLatin1(kRoomKey), QString());
  const auto base = serviceBase();
  if (!ended || !base) return;
  // The request and the transport are captured by value, so clearing the room does not affect
  // them. The answer is ignored: the room is already forgotten here whatever the service replies.
  QMetaObject::invokeMethod(
      this,
      [transport = environment_.transport, request = endRoomRequest(*base, *ended)] {
        transport(request, [](const HttpResult&) {});
      },
      Qt::QueuedConnection);
}

void AudienceLiveRelay::setRoomPassword(const QString& password) {
  const QString trimmed = password.trimmed();
  // Observers hear only of a real change, but storing and sending below happen even for the same
  // password, so setting it again sends it again.
  if (trimmed != roomPassword_) {
    emit willChange();
    roomPassword_ = trimmed;
    emit didChange();
  }
  environment_.secrets->setPassword(QString::fromLatin1(kPasswordKey), trimmed);
  // With no room there is nothing to update on the service; createRoom sends the password with its
  // own request.
  if (!room_) {
    setPasswordSyncPending(false);
    return;
  }
  // Recorded before sending, so a quit before the service answers still leaves the mark for the
  // next launch. The queued call reads roomPassword_ when it runs, so two quick changes both send
  // the latest text.
  setPasswordSyncPending(true);
  QMetaObject::invokeMethod(
      this,
      [self = QPointer<AudienceLiveRelay>(this)] {
        if (self) self->syncPassword([] {});
      },
      Qt::QueuedConnection);
}

// --- State --------------------------------------------------------------------------------

void AudienceLiveRelay::setPhase(Phase phase) {
  if (phase == phase_) return;
  emit willChange();
  phase_ = phase;
  emit didChange();
}

void AudienceLiveRelay::setRoom(std::optional<AudienceLiveRoom> room) {
  if (room == room_) return;
  emit willChange();
  room_ = std::move(room);
  emit didChange();
}

void AudienceLiveRelay::setLastSeq(std::int64_t seq) {
  if (seq == lastSeq_) return;
  emit willChange();
  lastSeq_ = seq;
  emit didChange();
}

// Not a published value, so no signals. The setting exists only while a change is pending; its
// absence means there is none.
void AudienceLiveRelay::setPasswordSyncPending(bool pending) {
  passwordSyncPending_ = pending;
  const QString key = QString::fromLatin1(kPasswordPendingKey);
  if (pending) {
    defaults_.set(key, true);
  } else if (defaults_.containsStoredValue(key)) {
    defaults_.remove(key);
  }
}

// The number goes back to 0 with the room, because takeComment would otherwise drop a new room's
// comments until they passed the old room's count. The room password is kept for the next room.
void AudienceLiveRelay::forgetRoom() {
  setRoom(std::nullopt);
  setLastSeq(0);
  environment_.secrets->setPassword(QString::fromLatin1(kRoomKey), QString());
}

void AudienceLiveRelay::takeComment(const AudienceLiveComment& comment) {
  // The same comment can come by push and through the inbox. With lastSeq_ at 7, comments 8 and 9
  // pass and move it to 9; a second 8 is then dropped.
  if (comment.seq <= lastSeq_) return;
  setLastSeq(comment.seq);
  if (feed) feed->receive(comment.text);
}

std::unique_ptr<QObject> AudienceLiveRelay::wait(double seconds, std::function<void()> done) {
  if (environment_.wait) return environment_.wait(seconds, std::move(done));
  return std::make_unique<BootClockTimer>(seconds, std::move(done));
}

// --- The watch loop -----------------------------------------------------------------------

void AudienceLiveRelay::loopTop(const RunPointer& run) {
  // Every pass starts here: after start(), after a wait, and after a room was created or found
  // gone while resuming.
  if (run->cancelled || phase_ == Phase::off) return;
  if (room_) {
    afterRoomKnown(run);
    return;
  }
  // The callback may use a plain `this` because createRoom checks its guarded pointer before
  // calling it. On success the second call of loopTop finds the room and goes on to the password.
  createRoom(run, [this, run](bool created) {
    if (run->cancelled) return;
    if (created) {
      run->backoff = kFirstBackoffSeconds;
      loopTop(run);
    } else {
      backOff(run);
    }
  });
}

void AudienceLiveRelay::afterRoomKnown(const RunPointer& run) {
  if (run->cancelled) return;
  if (passwordSyncPending_) {
    // The loop goes on whether or not the service took the password; a refused change stays
    // pending and is tried again on the next pass.
    syncPassword([this, run] { readBacklog(run); });
  } else {
    readBacklog(run);
  }
}

void AudienceLiveRelay::readBacklog(const RunPointer& run) {
  if (run->cancelled) return;
  if (!resumedWithBacklog_) {
    openSocket(run);
    return;
  }
  // Cleared before asking and set again on failure, so a retry still skips the old comments. If
  // the inbox reports 42, lastSeq_ becomes 42 and the socket is opened for what follows 42.
  resumedWithBacklog_ = false;
  fetchInbox(run, [this, run](std::variant<AudienceLiveInbox, AudienceRelayError> answer) {
    if (run->cancelled) return;
    if (const auto* inbox = std::get_if<AudienceLiveInbox>(&answer)) {
      // What was posted before this launch is not replayed.
      setLastSeq(inbox->seq);
      openSocket(run);
    } else if (std::get<AudienceRelayError>(answer).kind == AudienceRelayError::Kind::roomGone) {
      forgetRoom();
      loopTop(run);
    } else {
      resumedWithBacklog_ = true;
      setPhase(Phase::unreachable);
      backOff(run);
    }
  });
}

void AudienceLiveRelay::openSocket(const RunPointer& run) {
  const auto base = serviceBase();
  if (run->cancelled || !room_ || !base) return;
  std::shared_ptr<AudienceLiveSocket> socket = environment_.makeSocket(watchAddress(*base, *room_, lastSeq_));
  liveSocket_ = socket;
  // Set as soon as the socket object exists, without waiting for a message; a connection that
  // fails shows up in receiveNext as an empty message.
  setPhase(Phase::live);
  run->keepAliveStopped = std::make_shared<bool>(false);
  const std::shared_ptr<bool> stopped = run->keepAliveStopped;
  QMetaObject::invokeMethod(
      this,
      [self = QPointer<AudienceLiveRelay>(this), stopped, socket] {
        if (self && !*stopped) self->keepAlive(stopped, socket);
      },
      Qt::QueuedConnection);
  receiveNext(run, socket);
}

void AudienceLiveRelay::receiveNext(const RunPointer& run, const std::shared_ptr<AudienceLiveSocket>& socket) {
  // Each call asks for one message and, while the run lasts, the callback asks for the next. The
  // captured pointer keeps the socket alive between messages.
  socket->receive([self = QPointer<AudienceLiveRelay>(this), run, socket](std::optional<QString> message) {
    if (!self) return;
    if (message && !run->cancelled) {
      // A message that is not a comment is passed over and does not end the socket.
      if (const auto comment = readPush(*message)) self->takeComment(*comment);
    }
    if (!message || run->cancelled) {
      socket->cancel();
      self->afterSocket(run, socket);
      return;
    }
    self->receiveNext(run, socket);
  });
}

void AudienceLiveRelay::afterSocket(const RunPointer& run, const std::shared_ptr<AudienceLiveSocket>& socket) {
  if (run->keepAliveStopped) *run->keepAliveStopped = true;
  dropLater(run->keepAliveWait);
  // After end() and a new start(), liveSocket_ may already hold another run's socket, which must
  // not be cleared here.
  if (liveSocket_ == socket) liveSocket_.reset();
  if (run->cancelled || phase_ == Phase::off) return;
  // Catch up on what was posted while the socket was down; the phase stays live meanwhile.
  fetchInbox(run, [this, run](std::variant<AudienceLiveInbox, AudienceRelayError> answer) {
    if (run->cancelled) return;
    if (const auto* inbox = std::get_if<AudienceLiveInbox>(&answer)) {
      for (const AudienceLiveComment& comment : inbox->comments) takeComment(comment);
      // The wait applies even after a successful catch-up, so a socket that keeps dropping does
      // not turn into a tight loop of reconnects.
      setPhase(Phase::connecting);
      backOff(run);
    } else if (std::get<AudienceRelayError>(answer).kind == AudienceRelayError::Kind::roomGone) {
      forgetRoom();
      run->backoff = kFirstBackoffSeconds;
      // Waits exactly 0.8 seconds without going through backOff, so the value is not doubled and a
      // later failure starts at 1.6 again.
      replaceWait(run->pendingWait, wait(kFirstBackoffSeconds, [this, run] {
                    if (!run->cancelled) loopTop(run);
                  }));
    } else {
      setPhase(Phase::unreachable);
      backOff(run);
    }
  });
}

void AudienceLiveRelay::backOff(const RunPointer& run) {
  // After 12.8 the doubled value would be 25.6, which is cut to 15 and stays there.
  run->backoff = std::min(run->backoff * 2, kLongestBackoffSeconds);
  replaceWait(run->pendingWait, wait(run->backoff, [this, run] {
                if (!run->cancelled) loopTop(run);
              }));
}

// --- Requests -----------------------------------------------------------------------------

void AudienceLiveRelay::createRoom(const RunPointer& run, std::function<void(bool)> done) {
  const auto base = serviceBase();
  if (!base) {
    done(false);
    return;
  }
  environment_.transport(createRoomRequest(*base, roomPassword_), [self = QPointer<AudienceLiveRelay>(this), run,
                                                                   done = std::move(done)](const HttpResult& answer) {
    if (!self) return;
    // An answer after `end` is dropped, so an ended room is never saved again.
    const auto created = run->cancelled ? std::variant<AudienceLiveRoom, AudienceRelayError>(AudienceRelayError{})
                                        : readCreatedRoom(answer);
    if (const auto* room = std::get_if<AudienceLiveRoom>(&created)) {
      self->setRoom(*room);
      self->setLastSeq(0);
      self->setPasswordSyncPending(false);
      // Saved in the form the constructor reads back, so the next launch resumes this room instead
      // of creating another.
      self->environment_.secrets->setPassword(QString::fromLatin1(kRoomKey), QString::fromUtf8(room->toJson()));
      done(true);
      return;
    }
    if (!run->cancelled) self->setPhase(Phase::unreachable);
    done(false);
  });
}

// Calls `done` on success and failure alike, and at once when there is no room or service, so the
// loop never depends on the outcome. Only a confirmed change clears the pending mark.
void AudienceLiveRelay::syncPassword(std::function<void()> done) {
  const auto base = serviceBase();
  if (!room_ || !base) {
    done();
    return;
  }
  environment_.transport(setPasswordRequest(*base, *room_, roomPassword_),
                         [self = QPointer<AudienceLiveRelay>(this), done = std::move(done)](const HttpResult& answer) {
                           if (!self) return;
                           if (passwordWasSet(answer)) self->setPasswordSyncPending(false);
                           done();
                         });
}

void AudienceLiveRelay::fetchInbox(const RunPointer& run,
                                   std::function<void(std::variant<AudienceLiveInbox, AudienceRelayError>)> done) {
  const auto base = serviceBase();
  if (!room_ || !base) {
    // The default error is of kind `http`, not `roomGone`, so callers retry later and keep the
    // room.
    done(AudienceRelayError{});
    return;
  }
  environment_.transport(inboxRequest(*base, *room_, lastSeq_), [self = QPointer<AudienceLiveRelay>(this), run,
                                                                 done = std::move(done)](const HttpResult& answer) {
    if (!self) return;
    if (run->cancelled) {
      done(AudienceRelayError{});
      return;
    }
    done(readInbox(answer));
  });
}

void AudienceLiveRelay::keepAlive(const std::shared_ptr<bool>& stopped,
                                  const std::shared_ptr<AudienceLiveSocket>& socket) {
  RunPointer run = watchTask_;
  if (!run || *stopped) return;
  // The first ping goes out 600 seconds after the start, and each successful send schedules the
  // next. The chain follows the sends and does not wait for replies.
  replaceWait(run->keepAliveWait, wait(kKeepAliveSeconds, [self = QPointer<AudienceLiveRelay>(this), stopped, socket] {
                if (!self || *stopped) return;
                socket->send(QStringLiteral("ping"), [self, stopped, socket](bool sent) {
                  if (!self || *stopped) return;
                  if (!sent) {
                    // The receive step then fails, and the loop catches up and reconnects.
                    socket->cancel();
                    return;
                  }
                  self->keepAlive(stopped, socket);
                });
              }));
}

}  // namespace lumivane
