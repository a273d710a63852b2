/*
 * Turns clicks into calls on the shared model and takes everything it displays back from it. The
 * click handlers never touch the buttons; refresh alone sets the caption, the enabled state and
 * the visibility, once at construction and then on each model change or change of parent.
 */
#include "ui/tray_panel/panel_timer_row.h"

#include "model/sign/sign_model.h"
#include "shell/board_commands.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumivane {
PanelTimerRow::PanelTimerRow(SignModel& model, QWidget* parent)
    : QWidget(parent), model_(model), startPause_(new QPushButton(this)), reset_(new QPushButton(tr("Reset"), this)) {
  setObjectName(QStringLiteral("panelTimerRow"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(startPause_, 0, Qt::AlignVCenter);
  layout->addWidget(reset_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  connect(startPause_, &QPushButton::clicked, this, [this] { toggleTimer(model_); });
  connect(reset_, &QPushButton::clicked, this, [this] { model_.resetTimer(); });
  connect(&model_, &ObservableObject::didChange, this, &PanelTimerRow::refresh);
  refresh();
}

bool PanelTimerRow::event(QEvent* change) {
  // Showing a widget without a parent would open it as a window, so the row shows itself only
  // once it sits in the panel.
  if (change->type() == QEvent::ParentChange) refresh();
  return QWidget::event(change);
}

void PanelTimerRow::refresh() {
  const SignTimer& timer = model_.timer();
  startPause_->setText(timer.isRunning() ? tr("Pause") : tr("Start"));
  reset_->setEnabled(timer.canReset());
  const bool shown = usesTimer(model_.overlayKind());
  // Hiding needs no parent. With the timer in use but no parent yet, visibility is left untouched,
  // and the ParentChange event brings the row back here.
  if (!shown) {
    setVisible(false);
  } else if (parentWidget() != nullptr) {
    setVisible(true);
  }
}

}  // namespace lumivane
