#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace lumivane {

class SavedSignPreviews;

// Paints one saved sign's row of the library's list: its preview picture (black until it comes)
// in a rounded rectangle outlined in the accent colour 2 px wide while the row is current and
// in faint white 1 px wide otherwise, the title in at most two lines with the "Applied" badge
// beside it while current, and the summary in at most two lines; longer texts end in an
// ellipsis. Text is light, for the dark glass of the library's column. Every row is as tall as
// SavedSignRowLayout::rowHeight. Main thread only.
class SavedSignDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit SavedSignDelegate(const SavedSignPreviews& previews, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // The badge's check mark, drawn once per colour and pixel ratio.
  const QPixmap& badgeSymbol(const QColor& accent, qreal ratio) const;

  const SavedSignPreviews& previews_;
  mutable QPixmap badgeSymbol_;
  mutable QColor badgeColour_;
  mutable qreal badgeRatio_ = 0;
};

}  // namespace lumivane
