#include "ui/panels/pane_tab_header.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace lumivane {
namespace {

// A rounded group of segments with the checked one highlighted, in the palette's colours.
constexpr const char* kSegmentedStyle = R"(
QToolButton {
  border: 1px solid palette(mid);
  border-left-width: 0px;
  background: palette(button);
  color: palette(button-text);
  padding: 4px 8px;
}
QToolButton[segment="first"] { border-left-width: 1px; border-top-left-radius: 7px; border-bottom-left-radius: 7px; }
QToolButton[segment="last"] { border-top-right-radius: 7px; border-bottom-right-radius: 7px; }
QToolButton[segment="only"] { border-left-width: 1px; border-radius: 7px; }
QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }
QToolButton:disabled { color: palette(mid); }
)";

}  // namespace

PaneTabHeader::PaneTabHeader(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), group_(new QButtonGroup(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  group_->setExclusive(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setStyleSheet(QString::fromLatin1(kSegmentedStyle));
  connect(group_, &QButtonGroup::idClicked, this, &PaneTabHeader::segmentClicked);
  // Assistive technology toggles a segment without clicking it; that choice counts as a click.
  // A click toggles first and then reports itself, so a toggle under a press is left to it.
  connect(group_, &QButtonGroup::idPressed, this, [this](int index) { pressedIndex_ = index; });
  connect(group_, &QButtonGroup::idReleased, this,
          [this] { QTimer::singleShot(0, this, [this] { pressedIndex_ = -1; }); });
  connect(group_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    if (checked && !selecting_ && index != pressedIndex_) emit segmentClicked(index);
  });
}

void PaneTabHeader::setTitle(const QString& title) { setAccessibleName(title); }

void PaneTabHeader::setOptions(const QStringList& titles) {
  while (count() > titles.size()) {
    QToolButton* last = segments_.back();
    segments_.pop_back();
    group_->removeButton(last);
    delete last;
  }
  while (count() < titles.size()) {
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    group_->addButton(button, count());
    layout_->addWidget(button, 1);
    segments_.push_back(button);
  }
  for (int index = 0; index < count(); ++index) {
    QToolButton* button = segment(index);
    const char* place = count() == 1 ? "only" : index == 0 ? "first" : index == count() - 1 ? "last" : "middle";
    if (button->property("segment").toString() != QLatin1String(place)) {
      button->setProperty("segment", QString::fromLatin1(place));
      // The style sheet matches the property only after the button is polished again.
      button->style()->unpolish(button);
      button->style()->polish(button);
    }
    if (button->text() != titles[index]) button->setText(titles[index]);
    button->setToolTip(titles[index]);
  }
}

int PaneTabHeader::selectedIndex() const { return group_->checkedId(); }

void PaneTabHeader::setSelectedIndex(int index) {
  const QScopedValueRollback selecting(selecting_, true);
  if (index >= 0 && index < count()) {
    segment(index)->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked, so unchecking takes exclusivity off briefly.
  group_->setExclusive(false);
  for (QToolButton* button : segments_) button->setChecked(false);
  group_->setExclusive(true);
}

}  // namespace lumivane
