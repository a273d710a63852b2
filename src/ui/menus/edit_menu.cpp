/*
 * Keeps one Edit menu that serves both the focused text input and the application's undo stack.
 * Every refresh and every command looks up the focused input afresh: with one, the commands go to
 * it; without one, Undo and Redo go to the stack and the other four items are disabled. The items
 * are created once and only their enabled state changes, when the menu opens, the focus moves or
 * the stack's undo or redo availability changes.
 */
#include "ui/menus/edit_menu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUndoStack>

namespace lumivane {
namespace {

// What the focused input allows now.
struct TextInputState {
  bool canUndo = false;
  bool canRedo = false;
  bool hasSelection = false;
  // The defaults describe an input that allows nothing, so a widget of an unknown kind leaves all
  // six items disabled.
  bool isReadOnly = true;
  bool hasText = false;
  // Cutting and copying would reveal a password.
  bool hidesText = false;
};

// QTextEdit and QPlainTextEdit share no text-editing base class but offer the same calls, hence a
// template. `hidesText` keeps its default of false, since neither has an echo mode.
template <class TextEdit>
TextInputState documentState(const TextEdit& edit) {
  return {.canUndo = edit.document()->isUndoAvailable(),
          .canRedo = edit.document()->isRedoAvailable(),
          .hasSelection = edit.textCursor().hasSelection(),
          .isReadOnly = edit.isReadOnly(),
          .hasText = !edit.document()->isEmpty()};
}

TextInputState stateOf(QWidget& input) {
  if (auto* line = qobject_cast<QLineEdit*>(&input)) {
    return {.canUndo = line->isUndoAvailable(),
            .canRedo = line->isRedoAvailable(),
            .hasSelection = line->hasSelectedText(),
            .isReadOnly = line->isReadOnly(),
            .hasText = !line->text().isEmpty(),
            .hidesText = line->echoMode() != QLineEdit::Normal};
  }
  if (auto* text = qobject_cast<QTextEdit*>(&input)) return documentState(*text);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(&input)) return documentState(*plain);
  return {};
}

// Line edits, text edits and plain text edits share these slots by name.
void invoke(const char* slot) {
  // The slot is found by name at run time, so the string must match a slot of all three input
  // classes, without parentheses.
  if (QWidget* input = EditMenu::focusedTextInput()) QMetaObject::invokeMethod(input, slot);
}

}  // namespace

EditMenu::EditMenu(QMenu& menu, QUndoStack& undoStack) : QObject(&menu), undoStack_(undoStack) {
  menu.clear();
  const auto add = [&menu, this](const QString& title, QKeySequence::StandardKey key) {
    QAction* action = menu.addAction(title);
    action->setShortcut(key);
    // QMenu::clear() deletes actions the menu owns. Owned by this object instead, the six stay
    // valid for the pointers kept here.
    action->setParent(this);
    return action;
  };
  undo_ = add(tr("Undo"), QKeySequence::Undo);
  redo_ = add(tr("Redo"), QKeySequence::Redo);
  menu.addSeparator();
  cut_ = add(tr("Cut"), QKeySequence::Cut);
  copy_ = add(tr("Copy"), QKeySequence::Copy);
  paste_ = add(tr("Paste"), QKeySequence::Paste);
  selectAll_ = add(tr("Select All"), QKeySequence::SelectAll);

  connect(undo_, &QAction::triggered, this, &EditMenu::undo);
  connect(redo_, &QAction::triggered, this, &EditMenu::redo);
  connect(cut_, &QAction::triggered, this, [] { invoke("cut"); });
  connect(copy_, &QAction::triggered, this, [] { invoke("copy"); });
  connect(paste_, &QAction::triggered, this, [] { invoke("paste"); });
  connect(selectAll_, &QAction::triggered, this, [] { invoke("selectAll"); });

  connect(&menu, &QMenu::aboutToShow, this, &EditMenu::refresh);
  connect(&undoStack_, &QUndoStack::canUndoChanged, this, &EditMenu::refresh);
  connect(&undoStack_, &QUndoStack::canRedoChanged, this, &EditMenu::refresh);
  connect(qApp, &QApplication::focusChanged, this, &EditMenu::refresh);
  // Must come after all six actions exist, because refresh() uses every one of them.
  refresh();
}

QWidget* EditMenu::focusedTextInput() {
  QWidget* focus = QApplication::focusWidget();
  // A combo box that is not editable has no line edit, so this gives null and Undo and Redo fall
  // to the undo stack.
  if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->lineEdit();
  // A spin box keeps its text in a line edit of its own, which it does not hand out.
  if (qobject_cast<QAbstractSpinBox*>(focus))
    return focus->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) {
    return focus;
  }
  return nullptr;
}

void EditMenu::refresh() {
  QWidget* input = focusedTextInput();
  if (input == nullptr) {
    undo_->setEnabled(undoStack_.canUndo());
    redo_->setEnabled(undoStack_.canRedo());
    for (QAction* action : {cut_, copy_, paste_, selectAll_}) action->setEnabled(false);
    return;
  }
  const TextInputState state = stateOf(*input);
  undo_->setEnabled(state.canUndo);
  redo_->setEnabled(state.canRedo);
  // In a writable password field with selected text, Cut and Copy are off while Paste and Select
  // All stay on. In a read-only field with a selection and normal echo, Copy stays on but Cut and
  // Paste are off.
  cut_->setEnabled(state.hasSelection && !state.isReadOnly && !state.hidesText);
  copy_->setEnabled(state.hasSelection && !state.hidesText);
  paste_->setEnabled(!state.isReadOnly);
  selectAll_->setEnabled(state.hasText);
}

// An input with focus takes the command even when it has nothing to undo; the application's stack
// is not a fallback for it.
void EditMenu::undo() {
  if (QWidget* input = focusedTextInput()) {
    QMetaObject::invokeMethod(input, "undo");
  } else {
    undoStack_.undo();
  }
}

void EditMenu::redo() {
  if (QWidget* input = focusedTextInput()) {
    QMetaObject::invokeMethod(input, "redo");
  } else {
    undoStack_.redo();
  }
}

}  // namespace lumivane
