#include "ui/main_window/floating_column.h"

#include "board_view/over_board_window.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace lumivane {

FloatingColumn::FloatingColumn(Edge edge, int width, std::function<QWidget*()> makeContent, QWidget* parent)
    : GlassPanel(Shape::roundedRectangle, parent), edge_(edge), width_(width), makeContent_(std::move(makeContent)) {
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  // The panel is a native window, to which effects do not apply: the content fades in a plain
  // widget of its own, the glass through the panel's opacity.
  host_ = new QWidget(this);
  // Text on the dark glass is light. A style sheet rather than the palette: panels style their
  // own controls with style sheets, which stop a palette from reaching their children.
  // Tooltips of the content are labels too and inherit these rules, but stand on their own
  // window in the tooltip palette: they keep its colours. Dialogs open over the main window
  // itself, outside the glass.
  // Buttons that paint no face of their own (option tiles, section headers) stand on the glass
  // itself: their palette, which their marks and focus frames are drawn in, says so too.
  host_->setStyleSheet(
      QStringLiteral("QLabel, QCheckBox, QRadioButton, QTextEdit[readOnly=\"true\"] { color: white; }"
                     "lumivane--SignThumbnail, QAbstractButton#inspectorSectionHeader {"
                     " color: white; background: transparent; }"
                     "QLabel[secondary=\"true\"] { color: rgba(255, 255, 255, 0.72); }"
                     "QLabel:disabled { color: rgba(255, 255, 255, 0.4); }"
                     "QToolTip { color: palette(tool-tip-text); background-color: palette(tool-tip-base);"
                     " border: 1px solid palette(mid); padding: 2px; }"));
  auto* hostLayout = new QVBoxLayout(host_);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  hostLayout->setSpacing(0);
  frame->addWidget(host_);
  fade_ = new QGraphicsOpacityEffect(host_);
  fade_->setEnabled(false);
  host_->setGraphicsEffect(fade_);

  slide_ = new QVariantAnimation(this);
  slide_->setDuration(kSlideMilliseconds);
  slide_->setEasingCurve(QEasingCurve::InOutQuad);
  slide_->setStartValue(0.0);
  slide_->setEndValue(1.0);
  connect(slide_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { setProgress(value.toDouble()); });
  connect(slide_, &QVariantAnimation::finished, this, &FloatingColumn::slideEnded);
  setProgress(0);
}

void FloatingColumn::setPresent(bool present, bool animated) {
  const bool sliding = slide_->state() == QAbstractAnimation::Running;
  if (present == present_ && (animated || !sliding)) return;
  present_ = present;
  if (present) {
    if (!content_ && makeContent_) {
      content_ = makeContent_();
      if (content_) host_->layout()->addWidget(content_);
    }
    show();
    raiseOverBoard({this});
  }
  if (!animated) {
    slide_->stop();
    setProgress(present ? 1 : 0);
    slideEnded();
    return;
  }
  // Turning back mid-slide runs the same slide the other way from where it stands.
  slide_->setDirection(present ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  if (!sliding) slide_->start();
}

void FloatingColumn::place(const QRect& field) {
  field_ = field;
  applyGeometry();
}

void FloatingColumn::setProgress(double progress) {
  progress_ = std::clamp(progress, 0.0, 1.0);
  setOpacity(progress_);
  fade_->setOpacity(progress_);
  // Drawing through the effect costs an offscreen pass: only while the column is see-through.
  fade_->setEnabled(progress_ < 1);
  applyGeometry();
}

void FloatingColumn::slideEnded() {
  if (present_) return;
  hide();
  if (content_) {
    // Deleted later: the change that took the column out may come from a handler inside it.
    content_->hide();
    host_->layout()->removeWidget(content_);
    content_->deleteLater();
    content_ = nullptr;
  }
}

bool FloatingColumn::event(QEvent* event) {
  const bool handled = GlassPanel::event(event);
  // The content asks for another size: a language whose words need more widens the column.
  if (event->type() == QEvent::LayoutRequest) applyGeometry();
  return handled;
}

int FloatingColumn::coveredWidth() const { return present_ ? kMargin + columnWidth() : 0; }

int FloatingColumn::columnWidth() const { return std::max(width_, host_->minimumSizeHint().width()); }

void FloatingColumn::applyGeometry() {
  const bool rightToLeft = parentWidget() && parentWidget()->isRightToLeft();
  const bool atLeft = (edge_ == Edge::leading) != rightToLeft;
  const int width = columnWidth();
  const int inX = atLeft ? field_.x() + kMargin : field_.x() + field_.width() - kMargin - width;
  const int offset = static_cast<int>(std::lround((1 - progress_) * (width + kMargin)));
  setGeometry(atLeft ? inX - offset : inX + offset, field_.y() + kMargin, width,
              std::max(0, field_.height() - 2 * kMargin));
}

}  // namespace lumivane
