#include "ui/panels/pane_switch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

namespace lumivane {
namespace {

// A check box drawn as a small switch: a rounded track, highlighted while on, and a round knob
// at the end it points to.
class SwitchBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

  QSize sizeHint() const override { return {26, 16}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QColor fill = isChecked() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
    if (!isEnabled()) fill.setAlphaF(0.4f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 3;
    const qreal x = isChecked() ? track.right() - 1.5 - knob : track.left() + 1.5;
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
    if (hasFocus()) {
      // In the text's colour: the accent would vanish on a switch that is on, whose track it fills.
      const QRectF ring = track.adjusted(0.5, 0.5, -0.5, -0.5);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
      painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
  }
};

}  // namespace

PaneSwitch::PaneSwitch(const QString& title, std::function<bool()> isOn, std::function<void(bool)> setIsOn,
                       QWidget* parent)
    : QWidget(parent),
      isOn_(std::move(isOn)),
      setIsOn_(std::move(setIsOn)),
      box_(new SwitchBox(this)),
      label_(new QLabel(title, this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box_, 0, Qt::AlignTop);
  layout->addWidget(label_, 1);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  box_->setAccessibleName(title);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Toggled rather than clicked: assistive technology toggles the box without clicking it.
  connect(box_, &QCheckBox::toggled, this, [this](bool checked) { setIsOn_(checked); });
  refresh();
}

void PaneSwitch::refresh() {
  // Showing the state is no change of it.
  const QSignalBlocker blocker(box_);
  box_->setChecked(isOn_());
}

}  // namespace lumivane
