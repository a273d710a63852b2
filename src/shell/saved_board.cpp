#include "shell/saved_board.h"

#include "content/saved_signs.h"
#include "content/sign_editing.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <vector>

namespace lumivane {

bool boardIsSaved(const SavedSigns& saved, const SignModel& model, const SignLook& look) {
  return saved.matchingSignID(model, look).has_value();
}

void setBoardSaved(bool saved, SavedSigns& signs, SignEditing& editing, SignModel& model, SignLook& look, QRBoard& qr,
                   QUndoStack* undo) {
  if (saved) {
    editing.commit(model, qr);
    signs.saveCurrent(model, look);
    return;
  }
  std::vector<QUuid> matching;
  for (const SavedSign& sign : signs.signs()) {
    if (sign.matches(model, look)) matching.push_back(sign.id);
  }
  if (matching.empty()) return;
  // Deleting from the last match to the first keeps the earlier places valid, so one undo of
  // the group restores every sign where it was.
  if (undo) undo->beginMacro(QCoreApplication::translate("lumivane::MainWindow", "Delete"));
  for (auto id = matching.rbegin(); id != matching.rend(); ++id) signs.remove(*id, undo);
  if (undo) undo->endMacro();
}

}  // namespace lumivane
