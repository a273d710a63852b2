/*
 * Builds a fixed column of heading, note and faint bars once, in the constructor; the widgets are
 * children of the panel, which deletes them with itself.
 */
#include "ui/main_window/panel_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kMargin = 16;
constexpr int kRowSpacing = 8;

}  // namespace

PanelPlaceholder::PanelPlaceholder(const QString& panelName, const QString& title, QWidget* parent) : QWidget(parent) {
  setObjectName(panelName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kRowSpacing);

  auto* heading = new QLabel(title, this);
  QFont font = heading->font();
  font.setWeight(QFont::DemiBold);
  heading->setFont(font);
  layout->addWidget(heading);
  auto* note = new QLabel(tr("Coming soon"), this);
  note->setProperty("secondary", true);
  layout->addWidget(note);

  // Empty rows where the panel's sections will be: a faint fill, nothing to operate.
  for (int row = 0; row < kRowCount; ++row) {
    // With 24 rows of 40 and 23 gaps of 8, the bars alone take 960 + 184 = 1144 pixels of height.
    auto* bar = new QWidget(this);
    bar->setFixedHeight(kRowHeight);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 0.06); border-radius: 8px;"));
    layout->addWidget(bar);
  }
  // Takes up spare height, so that the rows stay together at the top.
  layout->addStretch();
}

}  // namespace lumivane
