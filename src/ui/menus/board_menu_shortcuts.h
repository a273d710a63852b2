#pragma once

#include "shell/app_objects.h"

#include <QKeySequence>
#include <QString>

#include <array>

class QObject;

namespace lumivane {

// The five sign commands that have keyboard shortcuts. The permanent application-wide actions
// own the keys; the Board menu's items only show them.
enum class BoardShortcut { editMessage, sendMessage, savedBoard, stopBoard, clearBoard };

inline constexpr std::array<BoardShortcut, 5> kBoardShortcuts = {BoardShortcut::editMessage, BoardShortcut::sendMessage,
                                                                 BoardShortcut::savedBoard, BoardShortcut::stopBoard,
                                                                 BoardShortcut::clearBoard};

// The command's menu title.
QString titleOf(BoardShortcut shortcut);
QKeySequence keysOf(BoardShortcut shortcut);
// The command behind the keys, the same one the menu item runs.
void runBoardShortcut(BoardShortcut shortcut, const AppObjects& objects);
// A menu item's text that shows the shortcut's keys beside the title without owning them, so
// that the keys stay with one action and never become ambiguous.
QString titleShowingKeys(BoardShortcut shortcut);

// Whether the object takes typed text (line and text edits, spin boxes, the sign editor): the
// shortcuts give it the keys it edits with (Return, Backspace, Delete) while it has the focus.
bool takesTypedText(const QObject* object);

}  // namespace lumivane
