/*
 * Builds the remote panels' column layout and wrapping labels, with the caption style made from
 * the secondary body style by shrinking its font.
 */
#include "ui/remote_panels/remote_panel_parts.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

// The caption font is this much of the body font.
constexpr qreal kCaptionScale = 0.85;

}  // namespace

QVBoxLayout* columnLayout(QWidget* owner, int spacing) {
  // Constructing the layout with `owner` also installs it there, so `owner` must not have a layout
  // yet.
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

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
  // A dynamic property for a style to match on; no colour is set here.
  label->setProperty("secondary", true);
  return label;
}

QLabel* captionSecondaryText(const QString& text, QWidget* parent) {
  QLabel* label = bodySecondaryText(text, parent);
  QFont font = label->font();
  // A 10-point body font gives an 8.5-point caption.
  font.setPointSizeF(font.pointSizeF() * kCaptionScale);
  label->setFont(font);
  return label;
}

}  // namespace lumivane
