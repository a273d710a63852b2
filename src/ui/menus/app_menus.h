#pragma once

class QMenu;

namespace lumivane {

class AppCommands;
class PaneState;
class Presentation;

// The menu bar's menus other than Edit and Board, each filled (emptied first) from the current
// state; the menu bar calls them each time the menu is about to show.

// "Lumivane": About, "Check for Updates…", "Settings…" (Ctrl+,) and the shared Quit.
void populateApplicationMenu(QMenu& menu, AppCommands& commands);
// "Library" and "Inspector" toggles, one item per inspector pane (which shows that pane and never
// hides the inspector), then "Presentation".
void populateViewMenu(QMenu& menu, PaneState& navigation, Presentation& presentation);
// One item, "Lumivane", that brings the main window back.
void populateWindowMenu(QMenu& menu, AppCommands& commands);
// "Lumivane Help".
void populateHelpMenu(QMenu& menu, AppCommands& commands);

}  // namespace lumivane
