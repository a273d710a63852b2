/*
 * Turns each command into calls on the long-lived objects handed in through AppObjects and keeps
 * no state between calls. The toggles read the current state from those objects first and then ask
 * for the opposite, so they stay right when something else changed it in the meantime.
 */
#include "shell/board_commands.h"

#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "content/sign_editing.h"
#include "model/board/pointer_plane.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/date.h"
#include "platform/desktop/accessibility_announcement.h"
#include "render/ball_field.h"
#include "shell/app_delegate.h"
#include "shell/saved_board.h"

#include <QApplication>
#include <QCoreApplication>
#include <QUndoStack>
#include <QWidget>

namespace lumivane {

void editMessage(const AppObjects& objects) {
  // The window comes up first, so that the edit begins in something visible. While the callback is
  // still empty, only the edit begins.
  if (objects.appDelegate.openMainWindow) objects.appDelegate.openMainWindow();
  objects.editing.begin(objects.model);
}

void backToMessage(const AppObjects& objects) {
  objects.qr.setIsShowing(false);
  objects.model.setOverlayKind(DynamicOverlayKind::none);
}

void sendMessage(const AppObjects& objects) { objects.model.submit(objects.model.draft()); }

void submitMessage(const AppObjects& objects, const QString& text) { objects.model.submit(text); }

bool boardIsSaved(const AppObjects& objects) { return boardIsSaved(objects.saved, objects.model, objects.look); }

void toggleSavedBoard(const AppObjects& objects) {
  setBoardSaved(!boardIsSaved(objects), objects.saved, objects.editing, objects.model, objects.look, objects.qr,
                keyWindowUndoStack());
}

QUndoStack* keyWindowUndoStack() {
  QWidget* window = QApplication::activeWindow();
  if (window == nullptr) return nullptr;
  // Looks at direct children only: a stack owned by a widget deeper in the window is not picked
  // up.
  return window->findChild<QUndoStack*>(QString(), Qt::FindDirectChildrenOnly);
}

void stopBoard(const AppObjects& objects) { objects.model.signOff(); }

void clearBoard(const AppObjects& objects) { objects.plane.clear(); }

void toggleTimer(SignModel& model) {
  const Date now = Date::now();
  if (model.timer().isRunning()) {
    model.pauseTimer(now);
  } else {
    model.startTimer(now);
  }
}

void togglePause(const AppObjects& objects) {
  objects.transport.setPaused(!objects.transport.isPaused());
  // Read back after the change, so the words tell the state the transport really ended in.
  const QString words = objects.transport.isPaused() ? QCoreApplication::translate("BoardMenu", "Paused")
                                                     : QCoreApplication::translate("BoardMenu", "Resumed");
  if (objects.appDelegate.announceInMainWindow) {
    objects.appDelegate.announceInMainWindow(words);
  } else {
    // Without a main window to speak for it, the announcement goes out with no widget attached.
    announceForAccessibility(nullptr, words);
  }
}

void applySavedSign(const AppObjects& objects, const SavedSign& sign) {
  objects.saved.apply(sign, objects.model, objects.look, objects.transport);
  // apply() is not handed the ball field, so the balls have to be switched off here.
  objects.balls.setEnabled(false);
}

}  // namespace lumivane
