#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>

class QPainter;

namespace lumivane {

// What one preview paints.
struct BoardPreviewLook {
  QRect bounds;
  qreal cornerRadius = 0;
  QImage picture;  // null: the board is black
  bool highlighted = false;
  bool showsCheckMark = false;
  bool showsFocus = false;  // a white ring inside the outline: white reads on the black board
  QPalette palette;         // the accent is its highlight colour
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QFont font;  // the check mark is as large as a caption line of it
};

// The accent colour: the palette's highlight.
QColor previewAccentColor(const QPalette& palette);

// Paints a preview: black under the picture, both clipped to the rounded rectangle, the
// outline (accent 2 px when highlighted, white at 0.16 opacity 1 px otherwise) and the check
// mark, a white check on an accent disc 4 points in from the top-leading corner.
void paintBoardPreview(QPainter& painter, const BoardPreviewLook& look);

}  // namespace lumivane
