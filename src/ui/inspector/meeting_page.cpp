/*
 * Ties three controls to the share window without keeping a copy of its state: a user's action
 * calls the window directly, and refresh() reads the window back into the controls at the start,
 * after the toggle is clicked and on each change signal.
 */
#include "ui/inspector/meeting_page.h"

#include "ui/panels/surfaces_panel_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace lumivane {

MeetingPage::MeetingPage(ShareWindow& share, QWidget* parent) : QWidget(parent), share_(share) {
  QVBoxLayout* layout = surfacesPageLayout(this);

  shareToggle_ = new QCheckBox(tr("Share Window"), this);
  // The clicked signal is not sent by setChecked, so refresh() can set the boxes without opening,
  // closing or floating the window again.
  connect(shareToggle_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) {
      share_.open();
    } else {
      share_.close();
    }
    // Without a board to show the window does not open, and the toggle goes back.
    refresh();
  });
  layout->addWidget(shareToggle_);

  keepOnTop_ = new QCheckBox(tr("Keep on Top"), this);
  connect(keepOnTop_, &QCheckBox::clicked, this, [this](bool on) { share_.setFloating(on); });
  layout->addWidget(keepOnTop_);

  auto* aspectRow = new QHBoxLayout;
  aspectRow->setSpacing(8);
  const QString aspectTitle = tr("Aspect");
  aspectRow->addWidget(new QLabel(aspectTitle, this));
  aspect_ = new QComboBox(this);
  aspect_->setAccessibleName(aspectTitle);
  // Ratios read the same in every language.
  aspect_->addItems({tr("Freeform", "share window aspect: unconstrained resize"), QStringLiteral("16:9"),
                     QStringLiteral("4:3"), QStringLiteral("1:1")});
  connect(aspect_, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(std::size(kAspects)))
      share_.setAspect(kAspects[static_cast<std::size_t>(index)]);
  });
  aspectRow->addWidget(aspect_);
  aspectRow->addStretch();
  layout->addLayout(aspectRow);

  layout->addWidget(secondaryText(tr("Share the window in Zoom or Meet — only the board is shown."), this));
  layout->addStretch();

  connect(&share_, &ObservableObject::didChange, this, &MeetingPage::refresh);
  refresh();
}

void MeetingPage::refresh() {
  shareToggle_->setChecked(share_.isOpen());
  keepOnTop_->setChecked(share_.isFloating());
  // The reverse lookup: ShareAspect::square is found at place 3, which selects "1:1".
  aspect_->setCurrentIndex(static_cast<int>(std::ranges::find(kAspects, share_.aspect()) - std::begin(kAspects)));
}

}  // namespace lumivane
