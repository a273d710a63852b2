#pragma once

#include <functional>

class QWidget;

namespace lumivane {

// Makes a widget that acts on a click without being a button (the board, which begins an edit)
// a button to assistive technology while `canPress` answers true: its role is Button and its
// one action, Press, calls `press`. Otherwise the widget keeps the role and actions it has.
// Call before assistive technology first asks for the widget; both functions live as long as
// the widget. Main thread only.
void setAccessiblePress(QWidget& widget, std::function<bool()> canPress, std::function<void()> press);

}  // namespace lumivane
