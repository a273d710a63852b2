/*
 * Builds preset layouts, labels and lines that belong to the widget passed in; callers place the
 * labels and lines themselves.
 */
#include "ui/panels/surfaces_panel_parts.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {

QVBoxLayout* surfacesPageLayout(QWidget* page) {
  // Becomes the page's own layout, so the page must not have one yet.
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSurfacesPanelSpacing);
  return layout;
}

QLabel* secondaryText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setProperty("secondary", true);
  return label;
}

QFrame* divider(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace lumivane
