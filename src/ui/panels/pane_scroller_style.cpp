/*
 * Draws a scroll bar as a bare rounded knob and leaves every other control to the proxied style.
 * subControlRect computes the bar's geometry, and drawComplexControl paints the knob from that
 * same rectangle, so a change to the geometry moves both. installPaneScroller puts one style
 * object on one vertical bar.
 */
#include "ui/panels/pane_scroller_style.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace lumivane {
namespace {

constexpr int kKnobMinimumLength = 20;

}  // namespace

PaneScrollerStyle::PaneScrollerStyle(std::function<bool()> increaseContrast)
    : increaseContrast_(std::move(increaseContrast)) {}

int PaneScrollerStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
  // A transient bar would overlay the content and fade; answering 0 keeps it in its own room.
  if (hint == SH_ScrollBar_Transient) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int PaneScrollerStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_ScrollBarExtent:
      return kExtent;
    case PM_ScrollBarSliderMin:
      return kKnobMinimumLength;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

// The knob runs along the whole bar: there are no arrow buttons.
QRect PaneScrollerStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl subControl, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar) return QProxyStyle::subControlRect(control, option, subControl, widget);

  const QRect whole = bar->rect;
  const bool vertical = bar->orientation == Qt::Vertical;
  const int length = vertical ? whole.height() : whole.width();
  // Widened to 64 bits because maximum minus minimum, and the product below, can exceed an int.
  // With a span of 0 there is nothing to scroll and the knob fills the bar.
  const qint64 span = qint64(bar->maximum) - bar->minimum;
  int knobLength = length;
  if (span > 0) {
    // The knob's share is the page's share of the content: length 200, range 0 to 300 and page
    // step 100 give 200 * 100 / 400 = 50. A range up to 9900 gives 2, which is raised to 20.
    knobLength = int(qint64(length) * bar->pageStep / (span + bar->pageStep));
    // The inner min keeps the lower bound from passing the upper one on a bar shorter than 20,
    // which std::clamp does not allow.
    knobLength = std::clamp(knobLength, std::min(kKnobMinimumLength, length), length);
  }
  // Only the length the knob leaves free is travelled: in the first case above, position 150
  // starts the knob at 75 of 150.
  const int knobStart =
      sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - knobLength, bar->upsideDown);
  const auto along = [&](int start, int extent) {
    return vertical ? QRect(whole.left(), whole.top() + start, whole.width(), extent)
                    : QRect(whole.left() + start, whole.top(), extent, whole.height());
  };
  QRect result;
  switch (subControl) {
    case SC_ScrollBarSlider:
      result = along(knobStart, knobLength);
      break;
    case SC_ScrollBarSubPage:
      result = along(0, knobStart);
      break;
    case SC_ScrollBarAddPage:
      result = along(knobStart + knobLength, length - knobStart - knobLength);
      break;
    case SC_ScrollBarGroove:
      result = whole;
      break;
    default:  // arrow buttons and the rest: none
      break;
  }
  // Mirrors the horizontal layout for right-to-left.
  return visualRect(bar->direction, whole, result);
}

void PaneScrollerStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // No track: only the knob, inset from the bar's sides and ends.
  const QRect knob = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget).adjusted(3, 1, -3, -1);
  // The inset takes 6 from the width and 2 from the height, so a tiny bar can leave nothing to
  // draw.
  if (knob.width() <= 0 || knob.height() <= 0) return;
  QColor colour = bar->palette.color(QPalette::WindowText);
  // Asked at each paint, so a changed contrast setting shows at the next repaint; without a
  // callback the normal opacity applies.
  colour.setAlphaF(increaseContrast_ && increaseContrast_() ? 1.0f : float(kKnobOpacity));
  const qreal radius = knob.width() / 2.0;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  painter->drawRoundedRect(QRectF(knob), radius, radius);
  painter->restore();
}

void installPaneScroller(QAbstractScrollArea& area, std::function<bool()> increaseContrast) {
  if (area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) return;
  QScrollBar* bar = area.verticalScrollBar();
  if (qobject_cast<PaneScrollerStyle*>(bar->style())) return;
  auto* style = new PaneScrollerStyle(std::move(increaseContrast));
  // QWidget::setStyle does not take ownership; the parent makes the style go with its bar.
  style->setParent(bar);
  bar->setStyle(style);
}

}  // namespace lumivane
