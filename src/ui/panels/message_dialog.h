#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace lumivane {

// A message box that asks or tells something about `over`: over `over`'s top-level window,
// deleted when closed, its texts plain, its title wide enough to be read whole.
//
// It belongs to the top-level window rather than to `over`: a style sheet reaches every child
// of the widget it is set on, dialogs included, so the light-on-glass rules of the main window's
// columns would leave the dialog's text unreadable on its own background. Its colours are the
// application's palette, text and background alike. Without `over`, a window of its own.
QMessageBox* makeMessageDialog(QWidget* over, const QString& title);

// Widens `box` so the desktop's title bar can show its whole title: Qt's own estimate counts
// neither the application's name the title bar adds ("… — Lumivane") nor the bar's buttons and
// its bolder font, and window managers cut a title that does not fit in the middle.
void fitTitle(QMessageBox& box);

}  // namespace lumivane
