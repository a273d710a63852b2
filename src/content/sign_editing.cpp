/*
 * Runs one edit at a time: begin() snapshots the message and playing state, commit() or cancel()
 * settles the model, and both end in close(). The model and QR board are passed into each call and
 * not kept, so a caller must hand cancel() the same model it gave begin().
 */
#include "content/sign_editing.h"

#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "model/sign/sign_model.h"

namespace lumivane {

SignEditing::SignEditing(RecentMessages& recents, QObject* parent) : ObservableObject(parent), recents_(recents) {}

void SignEditing::begin(SignModel& model, std::optional<QPointF> point) {
  if (isEditing_) return;
  baseline_ = Baseline{model.message(), model.isPlaying()};
  initialPoint_ = point;
  model.assignDraft(model.message());
  model.saveLiveState();
  emit willChange();
  isEditing_ = true;
  emit didChange();
}

void SignEditing::commit(SignModel& model, QRBoard& qr) {
  if (!isEditing_) return;
  qr.setIsShowing(false);
  model.setOverlayKind(DynamicOverlayKind::none);
  const QString draft = model.draft();
  model.submit(draft);
  // Only a text that actually became the message is worth offering again.
  const QString committed = SignModel::normalizeMessage(model.draft());
  // The draft is read again after submit(), so an empty text or one the model did not take as its
  // message is not recorded.
  if (!committed.isEmpty() && committed == model.message()) recents_.record(committed);
  close();
}

void SignEditing::cancel(SignModel& model) {
  if (!isEditing_ || !baseline_) return;
  const Baseline baseline = *baseline_;
  model.submit(baseline.message);
  // An edit begun while the sign was off leaves it off, whatever submitting the old message did to
  // playback.
  if (!baseline.playing) model.signOff();
  close();
}

void SignEditing::close() {
  baseline_.reset();
  initialPoint_.reset();
  emit willChange();
  isEditing_ = false;
  emit didChange();
}

}  // namespace lumivane
