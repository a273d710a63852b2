/*
 * Keeps a text editor as tall as its wrapped text, within a least and a greatest number of lines.
 * Edits and resizes both lead to fitHeight, which counts the lines, clamps the count and sets the
 * height in pixels.
 */
#include "ui/menubar_panel/panel_message_field.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace lumivane {

PanelMessageField::PanelMessageField(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTabChangesFocus(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(document(), &QTextDocument::contentsChanged, this, &PanelMessageField::fitHeight);
  fitHeight();
}

void PanelMessageField::showText(const QString& text) {
  // Setting equal text again would reset the undo history and the selection.
  if (toPlainText() == text) return;
  const int position = textCursor().position();
  setPlainText(text);
  QTextCursor cursor = textCursor();
  // The count includes the closing paragraph separator: "abc" counts 4, so a cursor formerly at 10
  // goes to 3.
  cursor.setPosition(std::min(position, static_cast<int>(document()->characterCount()) - 1));
  setTextCursor(cursor);
}

int PanelMessageField::heightForLines(int lines) const {
  const auto documentMargin = static_cast<int>(std::ceil(document()->documentMargin()));
  return lines * fontMetrics().lineSpacing() + 2 * documentMargin + 2 * frameWidth();
}

int PanelMessageField::shownLineCount() const {
  int lines = 0;
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    // A block without a layout can report no lines; it still counts as one.
    lines += std::max(1, block.lineCount());
  }
  return lines;
}

void PanelMessageField::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  fitHeight();
}

void PanelMessageField::fitHeight() {
  const int lines = std::clamp(shownLineCount(), kMinLines, kMaxLines);
  const int wanted = heightForLines(lines);
  // Setting the height resizes the widget and leads back here; the test ends that cycle.
  if (wanted != height() || minimumHeight() != wanted) setFixedHeight(wanted);
}

}  // namespace lumivane
