#pragma once

class QWidget;

namespace lumivane {

class Defaults;

// Tells the user in a dialog over `window`, each time the settings file starts failing to be
// written, that what they change (saved signs among it) lasts only until the program quits
// unless a later write succeeds. Without it a full disk or a read-only folder would lose their
// work silently. Main thread only; `window` and `defaults` outlive the connection it makes.
void alertWhenSettingsCannotBeSaved(Defaults& defaults, QWidget& window);

}  // namespace lumivane
