#pragma once

#include <QString>

class QWidget;

namespace lumivane {

// Has screen readers speak `text` at once (as for "Paused" or "Resumed"), without moving the
// focus. Qt 6.4 has no announcement event, and it passes no alert event on to the desktop's
// accessibility bus; what screen readers do speak is a notification that appears. So the words
// become the name of a notification element of `window` (zero-size, in no layout, painting
// nothing, never focused) that is hidden and shown again for each announcement, repeated words
// too. A window that is not shown lends its turn to the open popup or the active window; with neither,
// nothing is on screen for a screen reader to read and nothing is announced. Main thread only.
void announceForAccessibility(QWidget* window, const QString& text);

}  // namespace lumivane
