#include "ui/panels/pane_tab_header.h"

#include "ui/panels/glass_palette.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace lumivane {
namespace {

// A rounded group of segments with the checked one highlighted. Tabs stand on the dark glass,
// so their fills and text come from the glass's one palette: a style sheet would otherwise take
// them from the desktop's, whose light accent does not carry white text.
QString segmentedStyle() {
  const QPalette glass = glassPalette();
  const auto colour = [&glass](QPalette::ColorRole role) { return glass.color(role).name(QColor::HexArgb); };
  return QStringLiteral(R"(
QToolButton {
  border: 1px solid %1;
  border-left-width: 0px;
  background: %2;
  color: %3;
  padding: 4px 8px;
}
QToolButton[segment="first"] { border-left-width: 1px; border-top-left-radius: 7px; border-bottom-left-radius: 7px; }
QToolButton[segment="last"] { border-top-right-radius: 7px; border-bottom-right-radius: 7px; }
QToolButton[segment="only"] { border-left-width: 1px; border-radius: 7px; }
QToolButton:checked { background: %4; color: %5; }
QToolButton:focus { border-color: %5; }
QToolButton:disabled { color: %6; }
)")
      .arg(colour(QPalette::Mid), colour(QPalette::Button), colour(QPalette::ButtonText), colour(QPalette::Highlight),
           colour(QPalette::HighlightedText),
           glass.color(QPalette::Disabled, QPalette::ButtonText).name(QColor::HexArgb));
}

}  // namespace

PaneTabHeader::PaneTabHeader(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), group_(new QButtonGroup(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  group_->setExclusive(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setStyleSheet(segmentedStyle());
  connect(group_, &QButtonGroup::idClicked, this, &PaneTabHeader::segmentClicked);
  // Assistive technology toggles a segment without clicking it; that choice counts as a click.
  // A click toggles first and then reports itself, so a toggle under a press is left to it.
  connect(group_, &QButtonGroup::idPressed, this, [this](int index) { pressedIndex_ = index; });
  connect(group_, &QButtonGroup::idReleased, this,
          [this] { QTimer::singleShot(0, this, [this] { pressedIndex_ = -1; }); });
  connect(group_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    updateTabStop();
    if (checked && !selecting_ && index != pressedIndex_) emit segmentClicked(index);
  });
}

void PaneTabHeader::updateTabStop() {
  const int stop = std::max(selectedIndex(), 0);
  for (int index = 0; index < count(); ++index) {
    segment(index)->setFocusPolicy(index == stop ? Qt::TabFocus : Qt::NoFocus);
  }
}

bool PaneTabHeader::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto it = std::find(segments_.begin(), segments_.end(), watched);
  if (it == segments_.end()) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  int step = 0;
  switch (key->key()) {
    case Qt::Key_Left:
      step = layoutDirection() == Qt::RightToLeft ? 1 : -1;
      break;
    case Qt::Key_Right:
      step = layoutDirection() == Qt::RightToLeft ? -1 : 1;
      break;
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Down:
      step = 1;
      break;
    default:
      return QWidget::eventFilter(watched, event);
  }
  // The next enabled segment that way, if any; the ends do not wrap around.
  for (int index = static_cast<int>(it - segments_.begin()) + step; index >= 0 && index < count(); index += step) {
    QToolButton* next = segment(index);
    if (!next->isEnabled()) continue;
    next->setFocusPolicy(Qt::TabFocus);
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
    break;
  }
  return true;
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
    // Each tab at least as wide as its title, whatever the language; room to spare is shared.
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    group_->addButton(button, count());
    layout_->addWidget(button, 1);
    button->installEventFilter(this);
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
  updateTabStop();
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
  updateTabStop();
}

}  // namespace lumivane
