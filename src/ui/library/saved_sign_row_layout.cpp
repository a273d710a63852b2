/*
 * Works out where a row's parts stand from the row's rectangle, the list's font and fixed gaps,
 * without looking at the sign's texts. SavedSignRowFonts derives the two fonts first, and both
 * rowHeight and the constructor measure with them. The two must count the same paddings and lines,
 * or the summary would no longer fit the row.
 */
#include "ui/library/saved_sign_row_layout.h"

#include "ui/library/library_labels.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cmath>

namespace lumivane {

QString savedSignAppliedText() { return QCoreApplication::translate("lumivane::SavedSignRow", "Applied"); }

QString savedSignDeleteText() { return QCoreApplication::translate("lumivane::SavedSignRow", "Delete"); }

SavedSignRowFonts::SavedSignRowFonts(const QFont& base) : title(base), caption(base) {
  // pointSizeF() is -1 for a font sized in pixels; 10 then stands in, since setPointSizeF needs a
  // size above zero.
  const qreal size = base.pointSizeF() > 0 ? base.pointSizeF() : 10;
  title.setPointSizeF(size * kCalloutScale);
  title.setWeight(QFont::DemiBold);
  caption.setPointSizeF(size * kCaptionScale);
}

int SavedSignRowLayout::rowHeight(const SavedSignRowFonts& fonts) {
  const int titleLines = 2 * QFontMetrics(fonts.title).lineSpacing();
  const int summaryLines = 2 * QFontMetrics(fonts.caption).lineSpacing();
  // With line spacings of 18 and 14 this is 6 + 94 + 8 + 36 + 8 + 28 + 6 = 186.
  return kVerticalPadding + kPreviewHeight + kSpacing + titleLines + kSpacing + summaryLines + kVerticalPadding;
}

SavedSignRowLayout::SavedSignRowLayout(const QRect& row, const SavedSignRowFonts& fonts, bool current) {
  preview = QRect(row.left(), row.top() + kVerticalPadding, row.width(), kPreviewHeight);
  const int titleTop = preview.bottom() + 1 + kSpacing;
  const int titleHeight = 2 * QFontMetrics(fonts.title).lineSpacing();
  int titleWidth = row.width();
  if (current) {
    const int badgeWidth =
        kSymbolSize + kBadgeSymbolSpacing + QFontMetrics(fonts.caption).horizontalAdvance(savedSignAppliedText());
    const int badgeHeight = std::max(kSymbolSize, QFontMetrics(fonts.caption).height());
    titleWidth = std::max(0, row.width() - badgeWidth - kSpacing);
    // QRect::right() is left + width - 1, hence the + 1: in a row 200 wide from 0, a badge 60 wide
    // starts at 140 and the title, 132 wide, ends 8 short of it.
    badge = QRect(row.right() + 1 - badgeWidth, titleTop, badgeWidth, badgeHeight);
  }
  title = QRect(row.left(), titleTop, titleWidth, titleHeight);
  summaryLeft = row.left();
  summaryWidth = row.width();
}

QRect SavedSignRowLayout::deleteButton(const QSize& buttonSize, Qt::LayoutDirection direction) const {
  // For a preview 200 wide from 0 and a button 24 wide, x is 170, or 6 from right to left.
  const int x = direction == Qt::RightToLeft ? preview.left() + kDeleteButtonInset
                                             : preview.right() + 1 - kDeleteButtonInset - buttonSize.width();
  return QRect(QPoint(x, preview.top() + kDeleteButtonInset), buttonSize);
}

}  // namespace lumivane
