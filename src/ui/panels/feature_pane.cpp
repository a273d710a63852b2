#include "ui/panels/feature_pane.h"

#include <QHBoxLayout>

namespace lumivane {
namespace {

// Buttons on the dark glass: a light veil over it and the glass's light text, whatever the
// desktop's theme gives buttons.
constexpr const char* kGlassButtons = R"(
QPushButton {
  background: rgba(255, 255, 255, 0.16);
  color: white;
  border: 1px solid rgba(255, 255, 255, 0.32);
  border-radius: 8px;
  padding: 4px 12px;
}
QPushButton:hover { background: rgba(255, 255, 255, 0.24); }
QPushButton:pressed { background: rgba(255, 255, 255, 0.32); }
QPushButton:disabled { color: palette(mid); }
)";

}  // namespace

FeaturePane::FeaturePane(QWidget* panel, QWidget* parent, std::function<bool()> increaseContrast)
    : ScrollDocument(parent, std::move(increaseContrast)) {
  holder()->setStyleSheet(QString::fromLatin1(kGlassButtons));
  setPanel(panel);
}

void FeaturePane::setPanel(QWidget* panel) {
  if (!panel) {
    panel_ = nullptr;
    setContent(nullptr);
    return;
  }
  // The frame spans the width; a panel that does not grow stays at its leading edge.
  auto* frame = new QWidget;
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(0);
  layout->addWidget(panel, 1);
  layout->addStretch(0);
  panel_ = panel;
  setContent(frame);
}

}  // namespace lumivane
