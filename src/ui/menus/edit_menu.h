#pragma once

#include <QObject>

class QAction;
class QMenu;
class QUndoStack;
class QWidget;

namespace lumivane {

// The Edit menu's commands: Undo, Redo, Cut, Copy, Paste and Select All act on the focused text
// input; with none focused, Undo and Redo act on the window's undo stack (where deleting saved
// signs goes) and the others are disabled. The actions stay for the menu's life so that their
// shortcuts work while the menu is closed; their enabled states follow the focus, the stack and,
// each time the menu is about to show, the input's own state. Main thread only.
class EditMenu : public QObject {
  Q_OBJECT
 public:
  // Fills `menu` (emptied first) and keeps it current; `undoStack` outlives it.
  EditMenu(QMenu& menu, QUndoStack& undoStack);

  // The widget that takes typed text and has the focus: a line edit (also an editable combo
  // box's), a text edit or a plain text edit; none otherwise.
  static QWidget* focusedTextInput();

  QAction& undoAction() const { return *undo_; }
  QAction& redoAction() const { return *redo_; }
  QAction& cutAction() const { return *cut_; }
  QAction& copyAction() const { return *copy_; }
  QAction& pasteAction() const { return *paste_; }
  QAction& selectAllAction() const { return *selectAll_; }

  // Enables each command as the focused input or the undo stack allows.
  void refresh();

 private:
  void undo();
  void redo();

  QUndoStack& undoStack_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* selectAll_ = nullptr;
};

}  // namespace lumivane
