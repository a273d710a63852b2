#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace lumivane {

// The texts of a saved sign's row, translated in the row's own context.
QString savedSignAppliedText();
QString savedSignDeleteText();

// The fonts of a saved sign's row, from the list's font: the title in the callout size,
// semibold; the badge and the summary in the caption size.
struct SavedSignRowFonts {
  explicit SavedSignRowFonts(const QFont& base);
  QFont title;
  QFont caption;
};

// Where the parts of a saved sign's row go: the preview across the row's width under 6 points of
// padding, then 8 points below it the title line (the title, and the "Applied" badge at its
// trailing end while the row is current), then the summary. Every row is equally tall, with room
// for two lines of title and two of summary, so a list of any length is laid out without
// measuring its texts; the summary follows the title's lines as drawn.
struct SavedSignRowLayout {
  static constexpr int kPreviewHeight = 94;
  static constexpr qreal kPreviewCornerRadius = 8;
  static constexpr int kVerticalPadding = 6;
  static constexpr int kSpacing = 8;
  static constexpr int kDeleteButtonInset = 6;
  static constexpr int kSymbolSize = 12;
  static constexpr int kBadgeSymbolSpacing = 3;

  // The height of every row.
  static int rowHeight(const SavedSignRowFonts& fonts);

  SavedSignRowLayout(const QRect& row, const SavedSignRowFonts& fonts, bool current);

  QRect preview;
  QRect title;  // two lines high, beside the badge when there is one
  QRect badge;  // empty unless current
  int summaryLeft = 0;
  int summaryWidth = 0;
  // Where the delete button of `buttonSize` stands: the preview's top trailing corner, inset.
  QRect deleteButton(const QSize& buttonSize, Qt::LayoutDirection direction) const;
};

}  // namespace lumivane
