#include "ui/tray_panel/panel_message_field.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace lumivane {

PanelMessageField::PanelMessageField(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(document(), &QTextDocument::contentsChanged, this, &PanelMessageField::fitHeight);
  fitHeight();
}

void PanelMessageField::showText(const QString& text) {
  if (toPlainText() == text) return;
  const int position = textCursor().position();
  setPlainText(text);
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::min(position, static_cast<int>(document()->characterCount()) - 1));
  setTextCursor(cursor);
}

int PanelMessageField::heightForLines(int lines) const {
  const auto documentMargin = static_cast<int>(std::ceil(document()->documentMargin()));
  const QMargins margins = contentsMargins();
  // One pixel more: the field counts a line that ends exactly on its lower edge as not shown,
  // and would scroll by it.
  return lines * fontMetrics().lineSpacing() + 2 * documentMargin + margins.top() + margins.bottom() + 1;
}

int PanelMessageField::shownLineCount() const {
  int lines = 0;
  for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
    lines += std::max(1, block.lineCount());
  }
  return lines;
}

void PanelMessageField::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isReturn && event->modifiers().testFlag(Qt::ControlModifier)) {
    event->accept();
    emit sendRequested();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void PanelMessageField::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  fitHeight();
}

void PanelMessageField::fitHeight() {
  const int shown = shownLineCount();
  // The scroll bar only once the text outgrows the field: within it, a scroll bar would only
  // take width from the text.
  setVerticalScrollBarPolicy(shown > kMaxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  const int lines = std::clamp(shown, kMinLines, kMaxLines);
  const int wanted = heightForLines(lines);
  if (wanted != height() || minimumHeight() != wanted) setFixedHeight(wanted);
}

}  // namespace lumivane
