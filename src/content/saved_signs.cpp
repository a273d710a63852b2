#include "content/saved_signs.h"

#include "model/look/sign_look.h"
#include "model/sign/label_text.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "platform/log.h"

#include <QPointer>
#include <QSet>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace lumivane {

constexpr LabelText kDeleteActionName = QT_TRANSLATE_NOOP3("SavedSigns", "Delete", "Undo action: delete a saved sign");

// The removal of one saved sign on an undo stack. Each redo removes the sign by its identifier
// wherever it is then; each undo puts back what that redo removed. The stack may outlive the
// store, so the command holds it weakly and does nothing once it is gone.
class DeleteSavedSignCommand : public QUndoCommand {
 public:
  DeleteSavedSignCommand(SavedSigns& store, const QUuid& id) : store_(&store), id_(id) {
    setText(kDeleteActionName.translated("SavedSigns"));
  }

  void redo() override {
    if (store_) removal_ = store_->removeSign(id_);
  }

  void undo() override {
    if (store_ && removal_) store_->restore(*removal_);
    removal_.reset();
  }

 private:
  QPointer<SavedSigns> store_;
  QUuid id_;
  std::optional<SavedSigns::Removal> removal_;
};

SavedSigns::SavedSigns(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  const auto bytes = defaults_.bytes(QString::fromLatin1(kDefaultsKey));
  auto stored = bytes ? decodeSavedSigns(*bytes) : std::nullopt;
  if (stored) signs_ = std::move(stored->signs);
  if (!stored || stored->unreadable > 0) {
    // What cannot be read (damaged, from a newer build, not a data value) is kept aside, the
    // whole list as it was, before the next change replaces it.
    defaults_.keepStoredValueAside(QString::fromLatin1(kDefaultsKey), QString::fromLatin1(kAsideName));
  }
  // Every command names a sign by its identifier: a copy sharing another's (a list edited or
  // merged by hand) would be deleted, moved or marked in the other's place. The first keeps it;
  // the store is written with the new ones at the next change.
  QSet<QUuid> seen;
  for (SavedSign& sign : signs_) {
    if (seen.contains(sign.id)) sign.id = QUuid::createUuid();
    seen.insert(sign.id);
  }
}

std::optional<QUuid> SavedSigns::matchingSignID(const SignModel& model, const SignLook& look) const {
  if (lastAppliedID_) {
    const auto applied =
        std::find_if(signs_.begin(), signs_.end(), [&](const SavedSign& s) { return s.id == *lastAppliedID_; });
    if (applied != signs_.end() && applied->matches(model, look)) return applied->id;
  }
  for (const SavedSign& sign : signs_) {
    if (sign.matches(model, look)) return sign.id;
  }
  return std::nullopt;
}

bool SavedSigns::saveCurrent(const SignModel& model, const SignLook& look, const std::optional<QString>& message) {
  if (std::any_of(signs_.begin(), signs_.end(), [&](const SavedSign& s) { return s.matches(model, look, message); })) {
    return true;
  }
  emit willChange();
  signs_.insert(signs_.begin(), SavedSign::fromBoard(model, look, message));
  emit didChange();
  persist();
  return true;
}

void SavedSigns::remove(const QUuid& id, QUndoStack* undoStack) {
  if (undoStack == nullptr) {
    removeSign(id);
    return;
  }
  if (std::none_of(signs_.begin(), signs_.end(), [&](const SavedSign& s) { return s.id == id; })) return;
  undoStack->push(new DeleteSavedSignCommand(*this, id));  // removes it now, through redo()
}

std::optional<SavedSigns::Removal> SavedSigns::removeSign(const QUuid& id) {
  const auto it = std::find_if(signs_.begin(), signs_.end(), [&](const SavedSign& s) { return s.id == id; });
  if (it == signs_.end()) return std::nullopt;
  Removal removal{*it, static_cast<std::size_t>(it - signs_.begin()), lastAppliedID_ == id};
  emit willChange();
  signs_.erase(it);
  if (removal.wasApplied) lastAppliedID_.reset();
  emit didChange();
  persist();
  return removal;
}

void SavedSigns::restore(const Removal& removal) {
  emit willChange();
  const std::size_t index = std::min(removal.index, signs_.size());
  signs_.insert(signs_.begin() + static_cast<std::ptrdiff_t>(index), removal.sign);
  if (removal.wasApplied) lastAppliedID_ = removal.sign.id;
  emit didChange();
  persist();
}

void SavedSigns::apply(const SavedSign& sign, SignModel& model, SignLook& look, Transport& transport) {
  look.setMaterialStyle(sign.materialStyle);
  model.setPlaybackMode(sign.playbackMode);
  model.setScrollAxis(sign.scrollAxis);
  model.setScrollSpeedMultiplier(sign.scrollSpeedMultiplier);
  model.setTextScale(sign.textScale);
  model.setMirrored(sign.isMirrored);
  model.setFontId(sign.fontId);
  model.setColorMode(sign.colorMode);
  model.setTextEffect(sign.textEffect);
  model.setOverlayKind(sign.overlayKind);
  model.setOverlayShowsSeconds(sign.overlayShowsSeconds);
  model.setOverlayNumber(sign.overlayNumber);
  model.setCountdownDuration(sign.countdownDuration);
  model.submit(sign.message);
  if (transport.isPaused()) transport.setPaused(false);
  emit willChange();
  lastAppliedID_ = sign.id;
  emit didChange();
}

void SavedSigns::move(std::size_t from, std::size_t to) {
  if (from >= signs_.size() || to >= signs_.size()) return;
  emit willChange();
  // A rotation of the span between the two places leaves the moved sign at `to`.
  const auto source = signs_.begin() + static_cast<std::ptrdiff_t>(from);
  const auto target = signs_.begin() + static_cast<std::ptrdiff_t>(to);
  if (from < to) {
    std::rotate(source, source + 1, target + 1);
  } else {
    std::rotate(target, source, source + 1);
  }
  emit didChange();
  persist();
}

void SavedSigns::persist() {
  if (auto bytes = encodeSavedSigns(signs_)) {
    defaults_.set(QString::fromLatin1(kDefaultsKey), *bytes);
  } else {
    // Only a number that is not finite gets here; the previous list stays stored.
    qCWarning(lcModel) << "saved signs not stored: a sign holds a number JSON cannot write";
  }
}

}  // namespace lumivane
