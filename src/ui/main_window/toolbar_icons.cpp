/*
 * Draws the toolbar symbols as vector shapes and packs them into an icon as ready-made pixmaps.
 * toolbarIcon goes through the sizes and pixel ratios, symbolPixmap prepares a transparent canvas
 * scaled to the design grid, and drawSymbol puts the shapes on it. The colour is fixed in the
 * pixels, so another colour needs a new icon.
 */
#include "ui/main_window/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lumivane {
namespace {

// Every symbol is drawn on a 24 × 24 design grid and scaled to the pixmap.
constexpr double kGrid = 24;
// In grid units, so the line scales with the symbol: 1.8 × 16 / 24 = 1.2 pixels at size 16, and
// 2.4 at size 32.
constexpr double kStroke = 1.8;

QPainterPath bookmarkPath() {
  QPainterPath path;
  path.moveTo(6.5, 3.5);
  path.lineTo(17.5, 3.5);
  path.lineTo(17.5, 20.5);
  path.lineTo(12, 16);
  path.lineTo(6.5, 20.5);
  path.closeSubpath();
  return path;
}

// `head` is the centre of the head, and the shoulders are an arch left open at the bottom. With
// the head at (9, 8) and scale 1, the arch runs from (3.5, 19) to (14.5, 19). The pen is not
// scaled, so a smaller person keeps the same line width.
void drawPerson(QPainter& painter, QPointF head, double scale) {
  painter.drawEllipse(head, 2.8 * scale, 2.8 * scale);
  QPainterPath body;
  const double top = head.y() + 5 * scale;
  body.moveTo(head.x() - 5.5 * scale, top + 6 * scale);
  body.cubicTo(head.x() - 5.5 * scale, top, head.x() + 5.5 * scale, top, head.x() + 5.5 * scale, top + 6 * scale);
  painter.drawPath(body);
}

void drawSymbol(QPainter& painter, ToolbarSymbol symbol, const QColor& colour) {
  QPen pen(colour, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  // Outline only, unless a case sets a brush; no case restores it, because each pixmap has its own
  // painter and gets one symbol.
  painter.setBrush(Qt::NoBrush);
  switch (symbol) {
    case ToolbarSymbol::sidebar:
      painter.drawRoundedRect(QRectF(3, 5, 18, 14), 2.5, 2.5);
      painter.drawLine(QPointF(9.5, 5), QPointF(9.5, 19));
      painter.drawLine(QPointF(5.5, 8.5), QPointF(7.5, 8.5));
      painter.drawLine(QPointF(5.5, 11.5), QPointF(7.5, 11.5));
      break;
    case ToolbarSymbol::editMessage: {
      QPainterPath square;
      square.moveTo(11, 5);
      square.lineTo(6, 5);
      square.quadTo(4, 5, 4, 7);
      square.lineTo(4, 18);
      square.quadTo(4, 20, 6, 20);
      square.lineTo(17, 20);
      square.quadTo(19, 20, 19, 18);
      square.lineTo(19, 13);
      painter.drawPath(square);
      QPainterPath pencil;
      pencil.moveTo(18.5, 3.5);
      pencil.lineTo(20.5, 5.5);
      pencil.lineTo(12.5, 13.5);
      pencil.lineTo(9.5, 14.5);
      pencil.lineTo(10.5, 11.5);
      pencil.closeSubpath();
      painter.drawPath(pencil);
      break;
    }
    case ToolbarSymbol::bookmark:
      painter.drawPath(bookmarkPath());
      break;
    case ToolbarSymbol::bookmarkFilled:
      painter.setBrush(colour);
      painter.drawPath(bookmarkPath());
      break;
    case ToolbarSymbol::paintbrush: {
      painter.drawLine(QPointF(19.5, 4.5), QPointF(11.5, 12.5));
      QPainterPath tip;
      tip.moveTo(10.5, 11.5);
      tip.cubicTo(7.5, 11.5, 7, 14, 6.5, 16);
      tip.cubicTo(6, 18, 5, 19, 3.5, 19.5);
      tip.cubicTo(7, 20.5, 11.5, 19.5, 12.5, 16.5);
      tip.cubicTo(13, 15, 12.5, 13.5, 10.5, 11.5);
      painter.setBrush(colour);
      painter.drawPath(tip);
      break;
    }
    case ToolbarSymbol::clock:
      painter.drawEllipse(QPointF(12, 12), 8.5, 8.5);
      painter.drawLine(QPointF(12, 12), QPointF(12, 7));
      painter.drawLine(QPointF(12, 12), QPointF(15.5, 14));
      break;
    case ToolbarSymbol::display:
      painter.drawRoundedRect(QRectF(3, 4.5, 18, 12), 2, 2);
      painter.drawLine(QPointF(12, 16.5), QPointF(12, 19.5));
      painter.drawLine(QPointF(8, 19.5), QPointF(16, 19.5));
      break;
    case ToolbarSymbol::twoPersons:
      drawPerson(painter, QPointF(9, 8), 1);
      drawPerson(painter, QPointF(16.5, 9), 0.8);
      break;
    case ToolbarSymbol::pause:
      // Without a pen the bars keep their width of 4; the stroke would add 0.9 on each side.
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawRoundedRect(QRectF(6, 4.5, 4, 15), 1.2, 1.2);
      painter.drawRoundedRect(QRectF(14, 4.5, 4, 15), 1.2, 1.2);
      break;
  }
}

// `side` is in logical pixels: 16 at a ratio of 2 gives a pixmap of 32 × 32 device pixels.
QPixmap symbolPixmap(ToolbarSymbol symbol, const QColor& colour, int side, double devicePixelRatio) {
  QPixmap pixmap(QSize(side, side) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The painter already applies the pixmap's ratio, so this maps the grid to logical pixels only;
  // including the ratio would enlarge the symbol twice.
  painter.scale(side / kGrid, side / kGrid);
  drawSymbol(painter, symbol, colour);
  return pixmap;
}

}  // namespace

QIcon toolbarIcon(ToolbarSymbol symbol, const QColor& colour) {
  QIcon icon;
  for (const int side : {16, 20, 24, 32}) {
    for (const double ratio : {1.0, 2.0}) icon.addPixmap(symbolPixmap(symbol, colour, side, ratio));
  }
  return icon;
}

}  // namespace lumivane
