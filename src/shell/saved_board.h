#pragma once

class QUndoStack;

namespace lumivane {

class SignModel;
class QRBoard;
class SavedSigns;
class SignEditing;
class SignLook;

// Whether the sign on the board is one of the saved signs.
bool boardIsSaved(const SavedSigns& saved, const SignModel& model, const SignLook& look);

// The saved-board toggle. On: an edit in progress is committed first, so the saved sign holds
// the committed message, then the board is saved unless a saved sign already matches it. Off:
// every saved sign that matches the board is deleted, as one "Delete" step of `undo` whose undo
// puts them all back at their places; without an undo stack they are deleted all the same.
void setBoardSaved(bool saved, SavedSigns& signs, SignEditing& editing, SignModel& model, SignLook& look, QRBoard& qr,
                   QUndoStack* undo);

}  // namespace lumivane
