#pragma once

#include <QString>

class QWidget;

namespace lumivane {

// Has screen readers speak `text` at once (as for "Paused" or "Resumed"), without moving the
// focus. The words go to a zero-size label child of `window` that is in no layout and paints nothing;
// a null window uses one hidden top-level label the process keeps. Main thread only.
void announceForAccessibility(QWidget* window, const QString& text);

}  // namespace lumivane
