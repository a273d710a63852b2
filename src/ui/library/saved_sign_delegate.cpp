/*
 * Paints one row of the saved signs from the model's roles, the rectangles of the row layout and
 * the picture held for the sign's identifier. The preview comes first, then the title, whose drawn
 * height decides where the summary starts, then the badge of the current row, the summary and the
 * focus frame. Both texts go through one helper that wraps them, limits their lines and reports
 * the height used. The delegate keeps nothing per row; its only cache is the badge's check mark.
 */
#include "ui/library/saved_sign_delegate.h"

#include "ui/library/library_symbols.h"
#include "ui/library/saved_sign_list_model.h"
#include "ui/library/saved_sign_previews.h"
#include "ui/library/saved_sign_row_layout.h"
#include "ui/thumbnails/board_preview_painting.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace lumivane {
namespace {

const QColor kTitleColour(255, 255, 255);
const QColor kSummaryColour(255, 255, 255, 140);

// Draws `text` from `topLeft` in lines of at most `width`, wrapping at words (or anywhere
// within a word too long for a line) and at its own line breaks; at most `maxLines` lines, the
// last ending in an ellipsis when text remains. Returns the height drawn.
qreal drawLines(QPainter& painter, const QString& text, const QFont& font, QPointF topLeft, qreal width, int maxLines,
                Qt::LayoutDirection direction) {
  // A height of 0 for an empty title lets the summary move up into its place.
  if (text.isEmpty() || width <= 0) return 0;
  // Far more than the lines hold: laying out a whole long text on every paint would stall the
  // list. The cut never splits a character made of two UTF-16 units.
  constexpr qsizetype kMaxLaidOutLength = 2000;
  qsizetype length = std::min(text.size(), kMaxLaidOutLength);
  // If a pair sits at positions 1999 and 2000, the cut at 2000 would keep only its first half, so
  // it moves back to 1999 and drops both.
  if (length < text.size() && text.at(length).isLowSurrogate()) --length;
  QString laidOut = text.left(length);
  // QTextLayout breaks lines at this separator but not at a newline. It replaces one character by
  // one, so the positions stay the same.
  laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(laidOut, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeading);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<QTextLine> lines;
  qreal y = 0;
  while (static_cast<int>(lines.size()) < maxLines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    // Setting the width is what lays the line out; its height and text length mean nothing before.
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
    lines.push_back(line);
  }
  // If the last line starts at 40 and holds 30 characters of a text of 100, it ends at 70, and 70
  // < 100 means that text remains.
  const bool more = !lines.empty() && lines.back().textStart() + lines.back().textLength() < laidOut.size();
  layout.endLayout();

  painter.setFont(font);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const QTextLine& line = lines[index];
    if (more && index + 1 == lines.size()) {
      // Takes everything from the last line's start onwards, because elidedText shortens only a
      // string that is too wide. Further line breaks become spaces: "a", "b" and "c" on separate
      // lines, limited to two, are drawn as "a" and "b c".
      QString rest = laidOut.mid(line.textStart());
      rest.replace(QChar::LineSeparator, QLatin1Char(' '));
      const QString elided = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
      const QRectF box(topLeft.x(), topLeft.y() + line.y(), width, line.height());
      painter.drawText(box, static_cast<int>(Qt::AlignLeading | Qt::AlignTop) | Qt::TextSingleLine, elided);
    } else {
      line.draw(&painter, topLeft);
    }
  }
  return y;
}

}  // namespace

SavedSignDelegate::SavedSignDelegate(const SavedSignPreviews& previews, QObject* parent)
    : QStyledItemDelegate(parent), previews_(previews) {}

// Holds a single drawing and replaces it when the accent or the pixel ratio differs, for instance
// after a move to a denser screen. The returned reference shows the new drawing after such a call.
// A drawing that could not be loaded stays null and is tried again on the next call.
const QPixmap& SavedSignDelegate::badgeSymbol(const QColor& accent, qreal ratio) const {
  if (badgeSymbol_.isNull() || badgeColour_ != accent || badgeRatio_ != ratio) {
    badgeSymbol_ = librarySymbol(LibrarySymbol::checkmarkCircleFill, accent, SavedSignRowLayout::kSymbolSize, ratio);
    badgeColour_ = accent;
    badgeRatio_ = ratio;
  }
  return badgeSymbol_;
}

// The height depends on the font alone and not on the index, which the view's uniform item sizes
// rely on.
QSize SavedSignDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return QSize(option.rect.width(), SavedSignRowLayout::rowHeight(SavedSignRowFonts(option.font)));
}

void SavedSignDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const bool current = index.data(SavedSignListModel::CurrentRole).toBool();
  const QUuid id = index.data(SavedSignListModel::IdRole).value<QUuid>();
  const SavedSignRowFonts fonts(option.font);
  // The list may lay a row out wider than its viewport; the row is as wide as what shows of it.
  QRect row = option.rect;
  if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
    row.setWidth(std::min(row.width(), view->viewport()->width() - row.left()));
  }
  const SavedSignRowLayout layout(row, fonts, current);
  const Qt::LayoutDirection direction = option.direction;
  // Mirrors a rectangle within the row for right-to-left layouts: in a row from 0 to 199, one from
  // 0 to 49 moves to 150 to 199. Left-to-right leaves it as it is.
  const auto visual = [&](const QRect& rect) { return QStyle::visualRect(direction, row, rect); };

  // Pen, brush, font and render hints change below; restoring them keeps them out of the next row.
  painter->save();
  paintBoardPreview(*painter, {visual(layout.preview), SavedSignRowLayout::kPreviewCornerRadius, previews_.picture(id),
                               current, false, false, option.palette, direction, option.font});

  painter->setPen(kTitleColour);
  const QRect title = visual(layout.title);
  const qreal titleHeight = drawLines(*painter, index.data(Qt::DisplayRole).toString(), fonts.title, title.topLeft(),
                                      title.width(), 2, direction);

  if (current) {
    const QRect badge = visual(layout.badge);
    const QColor accent = previewAccentColor(option.palette);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QPixmap& check = badgeSymbol(accent, ratio);
    // QRect::right() is the last pixel inside the rectangle, so the edge from which the symbol's
    // width is taken lies one further.
    const int symbolX =
        direction == Qt::RightToLeft ? badge.right() + 1 - SavedSignRowLayout::kSymbolSize : badge.left();
    // Centres the symbol on the caption's line: a 16 px line and a 12 px symbol would put it 2 px
    // down.
    const int symbolY = badge.top() + (QFontMetrics(fonts.caption).height() - SavedSignRowLayout::kSymbolSize) / 2;
    painter->drawPixmap(QPoint(symbolX, symbolY), check);
    QRect text = badge;
    if (direction == Qt::RightToLeft) {
      text.setRight(badge.right() - SavedSignRowLayout::kSymbolSize - SavedSignRowLayout::kBadgeSymbolSpacing);
    } else {
      text.setLeft(badge.left() + SavedSignRowLayout::kSymbolSize + SavedSignRowLayout::kBadgeSymbolSpacing);
    }
    painter->setPen(accent);
    painter->setFont(fonts.caption);
    painter->drawText(text, static_cast<int>(Qt::AlignLeading | Qt::AlignTop) | Qt::TextSingleLine,
                      savedSignAppliedText());
  }

  painter->setPen(kSummaryColour);
  // Follows the height really drawn, so a one-line title brings the summary up by a line.
  const qreal summaryTop = title.top() + titleHeight + SavedSignRowLayout::kSpacing;
  drawLines(*painter, index.data(SavedSignListModel::SummaryRole).toString(), fonts.caption,
            QPointF(layout.summaryLeft, summaryTop), layout.summaryWidth, 2, direction);

  // The row the keyboard is on (Return applies it), which need not be the applied one.
  if (option.state & QStyle::State_HasFocus) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(kTitleColour, 1.5));
    painter->setBrush(Qt::NoBrush);
    // The inset of 1 px keeps the pen, which reaches 0.75 px to either side, within the row.
    painter->drawRoundedRect(QRectF(row).adjusted(1, 1, -1, -1), SavedSignRowLayout::kPreviewCornerRadius,
                             SavedSignRowLayout::kPreviewCornerRadius);
  }
  painter->restore();
}

}  // namespace lumivane
