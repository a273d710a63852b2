/*
 * Builds the headings, captions and glass buttons that the library's pages share, each returned
 * without a parent so that whoever takes it in becomes its owner. A glass button carries only a
 * dynamic property; its look comes from the style sheet text given here, which matches on that
 * property and so has to be set on the button or on a widget above it.
 */
#include "ui/library/library_labels.h"

#include <QLabel>
#include <QPushButton>

namespace lumivane {

QLabel* libraryHeadline(const QString& text) {
  auto* label = new QLabel(text);
  // Without this, QLabel would detect markup in the text and render it as rich text.
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setWeight(QFont::DemiBold);
  label->setFont(font);
  return label;
}

QLabel* libraryCaption(const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setProperty("secondary", true);
  QFont font = label->font();
  // A 13 pt font becomes 13 × 0.85 = 11.05 pt; the floating-point size keeps the fraction.
  font.setPointSizeF(font.pointSizeF() * kCaptionScale);
  label->setFont(font);
  return label;
}

QPushButton* libraryGlassButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setProperty("glass", true);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QString libraryGlassButtonStyle() {
  return QStringLiteral(
      "QPushButton[glass=\"true\"], QToolButton[glass=\"true\"] {"
      " background: rgba(255, 255, 255, 0.16); color: white;"
      " border: 1px solid rgba(255, 255, 255, 0.32); border-radius: 8px; padding: 4px 12px; }"
      "QToolButton[glass=\"true\"] { padding: 3px; border-radius: 6px; }"
      "QPushButton[glass=\"true\"]:hover, QToolButton[glass=\"true\"]:hover { background: rgba(255, 255, 255, 0.24); }"
      "QPushButton[glass=\"true\"]:pressed, QToolButton[glass=\"true\"]:pressed {"
      " background: rgba(255, 255, 255, 0.32); }");
}

}  // namespace lumivane
