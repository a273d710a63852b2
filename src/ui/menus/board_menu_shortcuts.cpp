#include "ui/menus/board_menu_shortcuts.h"

#include "shell/board_commands.h"
#include "ui/menus/board_menu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>

namespace lumivane {
namespace {

// Whether a text input acts on the key itself: Return and Enter (a text field takes them with
// any modifier; Ctrl+Return ends the sign editor's edit), Backspace and Delete (Ctrl+Backspace
// deletes a word). Other shortcuts, such as Ctrl+S and Ctrl+E, work whatever has the focus.
bool isTextInputKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return true;
    default:
      return false;
  }
}

// Routes the shortcuts' keys. Qt triggers an action's shortcut only while the action belongs to
// a visible widget, even an application-wide one, so the actions join each window whose keys
// arrive here before the shortcut is looked up. A focused text input gets the keys it edits
// with (a shortcut override accepted for the focus object makes the key arrive there as a key
// press) and no other of these.
class BoardShortcutRouter : public QObject {
 public:
  BoardShortcutRouter(QList<QAction*> actions, QObject* parent) : QObject(parent) {
    for (QAction* action : actions) actions_ << action;
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    joinWindow(*static_cast<QWidget*>(watched)->window());
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!takesTypedText(watched) || !isShortcut(key)) return false;
    if (isTextInputKey(key)) {
      event->accept();  // the field's own key
    } else {
      // Nor may the field claim it: the command runs whatever has the focus.
      event->ignore();
    }
    return true;
  }

 private:
  bool isShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    return std::any_of(actions_.begin(), actions_.end(),
                       [&](const QPointer<QAction>& action) { return action && action->shortcut() == pressed; });
  }

  void joinWindow(QWidget& window) {
    // A popup would list the actions as its items; the window it opened from carries them.
    QWidget* carrier = &window;
    while (carrier != nullptr && (carrier->windowType() == Qt::Popup || carrier->windowType() == Qt::ToolTip)) {
      carrier = carrier->parentWidget() != nullptr ? carrier->parentWidget()->window() : nullptr;
    }
    if (carrier == nullptr) return;
    for (const QPointer<QAction>& action : actions_) {
      if (action && !carrier->actions().contains(action.data())) carrier->addAction(action);
    }
  }

  QList<QPointer<QAction>> actions_;
};

}  // namespace

QString titleOf(BoardShortcut shortcut) {
  switch (shortcut) {
    case BoardShortcut::editMessage:
      return QCoreApplication::translate("BoardMenu", "Edit Message…");
    case BoardShortcut::sendMessage:
      return QCoreApplication::translate("BoardMenu", "Send Message");
    case BoardShortcut::savedBoard:
      return QCoreApplication::translate("BoardMenu", "Saved Board");
    case BoardShortcut::stopBoard:
      return QCoreApplication::translate("BoardMenu", "Stop Board");
    case BoardShortcut::clearBoard:
      break;
  }
  return QCoreApplication::translate("BoardMenu", "Clear Board");
}

QKeySequence keysOf(BoardShortcut shortcut) {
  switch (shortcut) {
    case BoardShortcut::editMessage:
      return QKeySequence(Qt::CTRL | Qt::Key_E);
    case BoardShortcut::sendMessage:
      return QKeySequence(Qt::CTRL | Qt::Key_Return);
    case BoardShortcut::savedBoard:
      return QKeySequence(Qt::CTRL | Qt::Key_S);
    case BoardShortcut::stopBoard:
      return QKeySequence(Qt::CTRL | Qt::Key_Backspace);
    case BoardShortcut::clearBoard:
      break;
  }
  return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace);
}

void runBoardShortcut(BoardShortcut shortcut, const AppObjects& objects) {
  switch (shortcut) {
    case BoardShortcut::editMessage:
      return editMessage(objects);
    case BoardShortcut::sendMessage:
      return sendMessage(objects);
    case BoardShortcut::savedBoard:
      return toggleSavedBoard(objects);
    case BoardShortcut::stopBoard:
      return stopBoard(objects);
    case BoardShortcut::clearBoard:
      return clearBoard(objects);
  }
}

QString titleShowingKeys(BoardShortcut shortcut) {
  // A menu shows the text after a tab as the item's shortcut.
  return titleOf(shortcut) + QLatin1Char('\t') + keysOf(shortcut).toString(QKeySequence::NativeText);
}

bool takesTypedText(const QObject* object) {
  // The sign editor is a plain text edit.
  return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object) ||
         qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QAbstractSpinBox*>(object);
}

QList<QAction*> makeBoardShortcutActions(QObject& owner, const AppObjects& objects) {
  QList<QAction*> actions;
  for (BoardShortcut shortcut : kBoardShortcuts) {
    auto* action = new QAction(titleOf(shortcut), &owner);
    action->setShortcut(keysOf(shortcut));
    action->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action, &QAction::triggered, action, [shortcut, objects] { runBoardShortcut(shortcut, objects); });
    actions << action;
  }
  new BoardShortcutRouter(actions, &owner);
  return actions;
}

}  // namespace lumivane
