#pragma once

class QWidget;

namespace lumivane {

// The tray's panel as a small tool window of its own, for desktops without a tray: titled after
// the application, sized to the panel, and hidden rather than destroyed when closed. Takes
// `panel` into it.
QWidget* makePanelWindow(QWidget* panel);

}  // namespace lumivane
