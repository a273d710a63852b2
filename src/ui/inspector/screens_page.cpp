/*
 * Keeps one row per display in step with the window manager it is given. The manager's change
 * signal leads to refresh(), which compares the listed display ids with those of the rows, then
 * updates the rows in place or has rebuildRows() replace them all. A role picked in a row goes
 * straight to the manager; the page stores none itself.
 */
#include "ui/inspector/screens_page.h"

#include "ui/inspector/display_role_row.h"
#include "ui/panels/surfaces_panel_parts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivane {

ScreensPage::ScreensPage(SignWindows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
  QVBoxLayout* layout = surfacesPageLayout(this);
  rowsLayout_ = new QVBoxLayout;
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  rowsLayout_->setSpacing(kSurfacesPanelSpacing);
  layout->addLayout(rowsLayout_);
  layout->addWidget(secondaryText(tr("Wallpaper stays behind desktop icons."), this));
  layout->addWidget(secondaryText(tr("Board Display fills the screen. Press Esc to leave."), this));
  layout->addWidget(divider(this));
  restore_ = new QPushButton(tr("Restore Desktop Controls"), this);
  connect(restore_, &QPushButton::clicked, this, [this] { windows_.restoreDesktopControls(); });
  layout->addWidget(restore_, 0, Qt::AlignLeading);
  layout->addStretch();

  connect(&windows_, &ObservableObject::didChange, this, &ScreensPage::refresh);
  rebuildRows();
}

void ScreensPage::refresh() {
  const std::vector<SignWindows::ScreenRow>& screens = windows_.screenRows();
  // Ids are compared in order and by count: displays 1, 2 against rows 2, 1 or against row 1 alone
  // lead to a rebuild. Past this test both lists have equal length, which the shared index below
  // relies on.
  const bool sameDisplays = std::ranges::equal(
      screens, rows_,
      [](const SignWindows::ScreenRow& screen, const DisplayRoleRow* row) { return screen.id == row->display(); });
  if (!sameDisplays) {
    rebuildRows();
    return;
  }
  for (std::size_t index = 0; index < screens.size(); ++index) {
    rows_[index]->setRow(screens[index], windows_.role(screens[index].id));
  }
}

void ScreensPage::rebuildRows() {
  // The old rows go later: a row's own picker may be what changed the displays.
  while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // deleteLater() leaves the widget in place until control returns to the event loop, so it is
      // hidden now to keep it from showing beside the new rows.
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  rows_.clear();
  SignWindows* windows = &windows_;
  for (const SignWindows::ScreenRow& screen : windows_.screenRows()) {
    auto* row = new DisplayRoleRow(
        screen, windows_.role(screen.id),
        [windows](DisplayRole role, std::uint32_t display) { windows->setRole(role, display); }, this);
    rowsLayout_->addWidget(row);
    rowsLayout_->addWidget(divider(this));
    rows_.push_back(row);
  }
}

}  // namespace lumivane
