/*
 * Shows a list of options as header segments and passes a click on to the bound setter. The picker
 * stores no selection itself: the getter is asked at every refresh and click, and a click does not
 * refresh by itself.
 */
#include "ui/panels/pane_segmented_picker.h"

#include "ui/panels/pane_tab_header.h"

#include <QVBoxLayout>

namespace lumivane {

PaneSegmentedPicker::PaneSegmentedPicker(QString title, PaneOptions options, std::function<QString()> selection,
                                         std::function<void(const QString&)> setSelection, QWidget* parent)
    : QWidget(parent),
      options_(std::move(options)),
      selection_(std::move(selection)),
      setSelection_(std::move(setSelection)),
      header_(new PaneTabHeader(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(header_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  header_->setTitle(title);
  setAccessibleName(title);
  connect(header_, &PaneTabHeader::segmentClicked, this, &PaneSegmentedPicker::segmentClicked);
  refresh();
}

void PaneSegmentedPicker::refresh() {
  // Segments must exist before one can be marked, so the titles go in first. A selection outside
  // the options gives -1, which clears the mark.
  header_->setOptions(titlesOf(options_));
  const int chosen = chosenIndex(options_, selection_());
  if (header_->selectedIndex() != chosen) header_->setSelectedIndex(chosen);
}

void PaneSegmentedPicker::segmentClicked(int index) {
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  const QString& value = options_[static_cast<std::size_t>(index)].first;
  // Clicking the segment already selected therefore writes nothing.
  if (value != selection_()) setSelection_(value);
}

}  // namespace lumivane
