#include "ui/tray_panel/tray_panel.h"

#include "shell/board_commands.h"
#include "ui/tray_panel/panel_icon.h"
#include "ui/tray_panel/tray_panel_controls.h"
#include "ui/tray_panel/tray_panel_preview.h"
#include "ui/tray_panel/tray_panel_remote.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace lumivane {

TrayPanel::TrayPanel(AppObjects objects, MenuServices services, std::function<void()> openMainWindow, QAction& quit,
                     QWidget* parent, PreviewMaker makePreview)
    : QWidget(parent), objects_(objects) {
  setFixedWidth(kWidth);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  stack->setSpacing(kSpacing);
  // The height follows the content; the width stays whatever the message's length.
  stack->setAlignment(Qt::AlignTop);

  open_ = new QPushButton(panelIcon(QStringLiteral("window-new")), tr("Open Lumivane"), this);
  open_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  open_->setMinimumHeight(open_->sizeHint().height() * 5 / 4);
  connect(open_, &QPushButton::clicked, this, [open = std::move(openMainWindow)] {
    if (open) open();
  });
  stack->addWidget(open_);

  preview_ = makePreview ? makePreview(objects_, this) : makePanelBoardPreview(objects_, this);
  if (preview_) stack->addWidget(preview_, 0, Qt::AlignHCenter);

  addPanelSignControls(*stack, objects_);
  // The panel is there to type and send a message: focused, it gives the keys to the field.
  setFocusProxy(findChild<QWidget*>(QStringLiteral("panelMessage")));
  addPanelRemoteSection(*stack, objects_, services);

  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  stack->addWidget(separator);

  stack->addWidget(makeBottomRow(quit));
  // The key answers while the panel's window is the active one, with no menu bar around it.
  addAction(&quit);
}

QWidget* TrayPanel::makeBottomRow(QAction& quit) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  stop_ = new QPushButton(tr("Stop Board"), row);
  connect(stop_, &QPushButton::clicked, this, [this] { stopBoard(objects_); });
  clear_ = new QPushButton(tr("Clear Board"), row);
  connect(clear_, &QPushButton::clicked, this, [this] { clearBoard(objects_); });
  quit_ = new QPushButton(quit.text(), row);
  connect(quit_, &QPushButton::clicked, &quit, &QAction::trigger);
  layout->addWidget(stop_, 0, Qt::AlignVCenter);
  layout->addWidget(clear_, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  layout->addWidget(quit_, 0, Qt::AlignVCenter);
  return row;
}

}  // namespace lumivane
