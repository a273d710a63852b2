/*
 * Makes the panels' wrapping labels, each a child of `parent`, which deletes it; placing the label
 * in a layout is left to the caller.
 */
#include "ui/remote_panels/remote_panel_texts.h"

#include <QFont>
#include <QLabel>

namespace lumivane {
namespace {

// The caption font is this much of the body font.
constexpr qreal kCaptionScale = 0.85;

}  // namespace

QLabel* headlineText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* bodySecondaryText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  // Captions get this mark too, since they are built from this label.
  label->setProperty("secondary", true);
  return label;
}

QLabel* captionSecondaryText(const QString& text, QWidget* parent) {
  QLabel* label = bodySecondaryText(text, parent);
  QFont font = label->font();
  // Scales the label's own font, so a 12-point body gives 10.2 points.
  font.setPointSizeF(font.pointSizeF() * kCaptionScale);
  label->setFont(font);
  return label;
}

}  // namespace lumivane
