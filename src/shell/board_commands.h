#pragma once

#include "shell/app_objects.h"

#include <QString>

class QUndoStack;

namespace lumivane {

class SignModel;
struct SavedSign;

// The sign commands of the Board menu, its keyboard shortcuts and the menu-bar panel: each one
// is built once here and called by all of them. Main thread only.

// Brings the main window up (once it has been shown) and opens an in-place edit of the message.
void editMessage(const AppObjects& objects);
// Takes the QR code and the overlay off the board, so that the message shows.
void backToMessage(const AppObjects& objects);
// Shows the draft; an empty draft without an overlay stops the board.
void sendMessage(const AppObjects& objects);
// Shows a text as the message, as the template and recent-message items do.
void submitMessage(const AppObjects& objects, const QString& text);

// Whether the board shows one of the saved signs.
bool boardIsSaved(const AppObjects& objects);
// Saves the board, or deletes every saved sign that matches it as one step of the key window's
// undo stack (not undoable when the key window has none).
void toggleSavedBoard(const AppObjects& objects);
// The undo stack of the active window: one that the window itself owns. None without either.
QUndoStack* keyWindowUndoStack();

// Stops the board.
void stopBoard(const AppObjects& objects);
// Wipes the pointer drawing; the message stays.
void clearBoard(const AppObjects& objects);
// Starts the countdown or stopwatch, or pauses it while it runs.
void toggleTimer(SignModel& model);
// Pauses or resumes every board and announces "Paused" or "Resumed" on the main window.
void togglePause(const AppObjects& objects);

// Puts a saved sign back on the board with all its settings, playing, and without bouncing
// balls.
void applySavedSign(const AppObjects& objects, const SavedSign& sign);

}  // namespace lumivane
