#pragma once

#include "content/saved_sign.h"
#include "platform/observable_object.h"

#include <QUuid>

#include <optional>
#include <vector>

class QUndoStack;

namespace lumivane {

class SignModel;
class Defaults;
class SignLook;
class Transport;

// The user's saved signs, newest saved first (the user may reorder them), stored whole under
// "mac-saved-signs-v1" after every change. One store per process. Main thread only.
class SavedSigns : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kDefaultsKey = "mac-saved-signs-v1";
  // Stored lists holding anything unreadable are kept beside the settings file under this name.
  static constexpr const char* kAsideName = "mac-saved-signs-v1.json";

  // Reads the stored list: its readable signs, in order; none when it is missing or no list at
  // all. Writes nothing, but copies a list holding anything unreadable aside first, whole: the
  // next change rewrites the key with the current list.
  explicit SavedSigns(Defaults& defaults, QObject* parent = nullptr);

  const std::vector<SavedSign>& signs() const { return signs_; }
  // The sign applied most recently, while it is in the list; forgotten at quit.
  const std::optional<QUuid>& lastAppliedID() const { return lastAppliedID_; }

  // The saved sign the board shows now: the one applied last while it still matches, else the
  // first match in list order.
  std::optional<QUuid> matchingSignID(const SignModel& model, const SignLook& look) const;

  // Saves the board (with `message` in place of the model's message when given) at the front,
  // unless a saved sign already matches it. True: the board's sign is in the list afterwards.
  bool saveCurrent(const SignModel& model, const SignLook& look, const std::optional<QString>& message = std::nullopt);

  // Removes the sign; with an undo stack the removal is pushed there as "Delete", whose undo
  // puts the sign back at its former place (or at the end) and whose redo removes it again.
  // An identifier that is not in the list changes nothing and pushes nothing.
  void remove(const QUuid& id, QUndoStack* undoStack = nullptr);

  // Shows the sign on the board in the look store, model and transport, and marks it applied.
  // The list and its stored copy stay as they are.
  void apply(const SavedSign& sign, SignModel& model, SignLook& look, Transport& transport);

  // Moves the sign at `from` so that it ends at index `to`, the signs between shifting by one
  // place, and writes the list. Indices outside the list change nothing.
  void move(std::size_t from, std::size_t to);

  // Writes the whole list under the key.
  void persist();

 private:
  friend class DeleteSavedSignCommand;

  struct Removal {
    SavedSign sign;
    std::size_t index;
    bool wasApplied;
  };
  // Removes the sign, clearing the applied mark when it was the applied one; no value when the
  // identifier is not in the list.
  std::optional<Removal> removeSign(const QUuid& id);
  // Puts a removed sign back at its index, or at the end of a list that has become shorter.
  void restore(const Removal& removal);

  Defaults& defaults_;
  std::vector<SavedSign> signs_;
  std::optional<QUuid> lastAppliedID_;
};

}  // namespace lumivane
