#pragma once

#include <QRect>

#include <initializer_list>

class QWidget;

namespace lumivane {

// Every widget shown over a board follows one stacking rule, kept here.
//
// A board draws in a native window of its own, which Qt's window container makes a child of the
// top-level window's native window. Whatever the top-level window paints, its plain child
// widgets included, lies beneath that window. So a widget shown over a board is an over-board
// window: a native window of its own, a child of the same top-level window (a native window
// nested in a plain ancestor would make that ancestor native too and lie beneath the board with
// it), raised by the window system above the board's window whenever it is shown or anything
// restacks. Qt's own `raise()` is not enough: it asks the window system only when Qt's list of
// siblings does not already have the widget last, a list in which the board's window never
// appears, so a board window created or raised later stays over an overlay Qt thinks is on top.

// Makes `widget` an over-board window. Call before it is first shown.
void makeOverBoardWindow(QWidget& widget);

// Moves an over-board window into `anchor`'s top-level window, beside the board windows there,
// and places it at `rect`, given in `anchor`'s coordinates.
void placeOverBoard(QWidget& widget, const QWidget& anchor, const QRect& rect);

// Raises the shown widgets among `widgets` above the board windows of their top-level window,
// each above those before it. Hidden ones and null pointers are skipped.
void raiseOverBoard(std::initializer_list<QWidget*> widgets);

}  // namespace lumivane
