/*
 * Each public function builds a message box on the stack, adds its own buttons, and chooses which
 * of them Enter and Escape stand for. A shared helper then shows the box and blocks until it
 * closes, and the clicked button becomes an enum value or a bool. The box owns its buttons, so the
 * local pointers are good for comparison only until the function returns.
 */
#include "app/application_mover_alerts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lumivane {
namespace {

QString text(const char* source, const char* comment = nullptr) {
  return QCoreApplication::translate("lumivane::ApplicationMover", source, comment);
}

// Shows `box` in front of the other windows and waits for an answer.
void runInFront(QMessageBox& box) {
  // Modality has to be set while the box is still hidden: Qt ignores a change on a visible window
  // until it is hidden and shown again.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
}

}  // namespace

ApplicationMover::PromptChoice askMovePromptAlert(const QString& message, const QString& informativeText) {
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), message);
  box.setInformativeText(informativeText);
  QPushButton* move = box.addButton(text("Move and Relaunch", "Button: copy the app into Applications and relaunch it"),
                                    QMessageBox::AcceptRole);
  QPushButton* show = box.addButton(text("Show in Folder", "Button: show the app in its folder so it can be dragged"),
                                    QMessageBox::ActionRole);
  QPushButton* notNow =
      box.addButton(text("Not Now", "Button: dismiss the move-to-Applications offer"), QMessageBox::RejectRole);
  box.setDefaultButton(move);
  // Escape and the title bar's close button count as a click on this button.
  box.setEscapeButton(notNow);
  runInFront(box);
  // With custom buttons the return value of exec() is opaque, so the answer is read from
  // clickedButton().
  if (box.clickedButton() == move) return ApplicationMover::PromptChoice::moveAndRelaunch;
  if (box.clickedButton() == show) return ApplicationMover::PromptChoice::showInFolder;
  return ApplicationMover::PromptChoice::notNow;
}

bool confirmReplaceAlert(const QString& message) {
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message);
  QPushButton* replace =
      box.addButton(text("Replace", "Button: replace the existing app in Applications"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(text("Cancel", "Button: keep the existing app"), QMessageBox::RejectRole);
  // Enter confirms the replacement, while Escape or closing the box gives false.
  box.setDefaultButton(replace);
  box.setEscapeButton(cancel);
  runInFront(box);
  return box.clickedButton() == replace;
}

bool showMoveFailureAlert(const QString& message, const QString& informativeText) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message);
  box.setInformativeText(informativeText);
  QPushButton* show = box.addButton(text("Show in Folder", "Button: show the app in its folder so it can be dragged"),
                                    QMessageBox::ActionRole);
  QPushButton* cancel = box.addButton(text("Cancel", "Button: dismiss the failure alert"), QMessageBox::RejectRole);
  // Cancel serves both Enter and Escape here, so dismissing the alert gives false.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  runInFront(box);
  return box.clickedButton() == show;
}

}  // namespace lumivane
