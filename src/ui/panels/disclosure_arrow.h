#pragma once

class QToolButton;

namespace lumivane {

// Points a disclosure button's arrow down when its content shows, else along the reading
// direction of the button's language (right, or left in a right-to-left one).
void showDisclosureArrow(QToolButton& button, bool open);

}  // namespace lumivane
