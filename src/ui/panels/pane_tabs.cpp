/*
 * Gives each option an empty host page in a stack and puts one freshly built content widget into
 * the chosen host. A click flips the stack at once and writes the selection; the content follows
 * when the owner answers with refresh(). The constructor builds no content and sets no labels, so
 * the first refresh() must come from outside.
 */
#include "ui/panels/pane_tabs.h"

#include "ui/panels/pane_tab_header.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumivane {

PaneTabs::PaneTabs(Inputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), header_(new PaneTabHeader(this)), stack_(new QStackedWidget(this)) {
  const int padding = inputs_.headerPadding;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(padding);
  auto* headerRow = new QVBoxLayout;
  headerRow->setContentsMargins(padding, padding, padding, 0);
  headerRow->addWidget(header_);
  layout->addLayout(headerRow);
  layout->addWidget(stack_, 1);

  // Hosts are added in option order, so one index serves the option, its segment and its stack
  // page.
  for (std::size_t index = 0; index < inputs_.options.size(); ++index) {
    auto* host = new QWidget(stack_);
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(0);
    stack_->addWidget(host);
  }
  connect(header_, &PaneTabHeader::segmentClicked, this, &PaneTabs::segmentClicked);
}

QWidget* PaneTabs::host(int index) const { return stack_->widget(index); }

void PaneTabs::refresh() {
  header_->setTitle(inputs_.title);
  header_->setOptions(titlesOf(inputs_.options));
  const int chosen = chosenIndex(inputs_.options, inputs_.selection());

  // The old content is deleted later, since a refresh may run inside one of its own handlers.
  if (content_) {
    // Deletion waits for the event loop, so the old widget is hidden and taken out of its layout
    // now, or it would share the page with its successor.
    content_->hide();
    if (QWidget* parent = content_->parentWidget()) parent->layout()->removeWidget(content_);
    content_->deleteLater();
  }
  content_ = nullptr;
  if (chosen >= 0) {
    content_ = inputs_.content();
    if (content_) host(chosen)->layout()->addWidget(content_);
  }

  if (header_->selectedIndex() != chosen) header_->setSelectedIndex(chosen);
  if (chosen >= 0 && stack_->currentIndex() != chosen) stack_->setCurrentIndex(chosen);
}

void PaneTabs::segmentClicked(int index) {
  if (index < 0 || index >= stack_->count()) return;
  stack_->setCurrentIndex(index);
  const QString& value = inputs_.options[static_cast<std::size_t>(index)].first;
  // Clicking the segment already chosen writes nothing.
  if (value != inputs_.selection()) inputs_.setSelection(value);
}

}  // namespace lumivane
