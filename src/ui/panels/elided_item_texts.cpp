#include "ui/panels/elided_item_texts.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace lumivane {
namespace {

// The part of an item's rectangle the view shows: lists lay items out as wide as their text.
QRect shownPart(const QAbstractItemView& view, QRect item) {
  item.setRight(std::min(item.right(), view.viewport()->rect().right()));
  return item;
}

// Paints each item in the part the view shows, where the style elides a text that does not fit.
class ShownPartDelegate : public QStyledItemDelegate {
 public:
  ShownPartDelegate(QAbstractItemView& view) : QStyledItemDelegate(&view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shown(option);
    shown.rect = shownPart(view_, option.rect);
    QStyledItemDelegate::paint(painter, shown, index);
  }

 private:
  QAbstractItemView& view_;
};

// Owned by the viewport it watches, so it never sees the events of a view being taken down.
class WholeTextTooltips : public QObject {
 public:
  explicit WholeTextTooltips(QAbstractItemView& view) : QObject(view.viewport()), view_(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || watched != parent()) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = view_.indexAt(help->pos());
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid()) return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect shown = shownPart(view_, view_.visualRect(index));
    // The text's room: the shown part less the item's margins on either side.
    const int margins = 2 * (view_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view_) + 1);
    if (text.isEmpty() || view_.fontMetrics().horizontalAdvance(text) <= shown.width() - margins) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    QToolTip::showText(help->globalPos(), text, view_.viewport(), shown);
    return true;
  }

 private:
  QAbstractItemView& view_;
};

}  // namespace

void elideItemTexts(QAbstractItemView& view) {
  view.setTextElideMode(Qt::ElideRight);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setItemDelegate(new ShownPartDelegate(view));
  view.viewport()->installEventFilter(new WholeTextTooltips(view));
}

}  // namespace lumivane
