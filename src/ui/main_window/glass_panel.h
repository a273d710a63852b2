#pragma once

#include <QImage>
#include <QPainterPath>
#include <QWidget>

namespace lumivane {

// A panel laid over the board, an over-board window (board_view/over_board_window.h) shaped to its
// rounded outline by a mask.
// A native window cannot be translucent over GL, so the panel paints the glass itself: a blurred
// copy of the board beneath it (its backdrop, handed in by `GlassBackdrops`) under a dark tint,
// like smoked glass. Its children are drawn into it. Raise it with `raiseOverBoard` after showing it.
class GlassPanel : public QWidget {
  Q_OBJECT
 public:
  enum class Shape { capsule, roundedRectangle };

  explicit GlassPanel(Shape shape, QWidget* parent = nullptr);

  // The outline in the panel's coordinates.
  QPainterPath outline() const;

  // How much of the panel's own glass shows, 0 to 1: a column fading in or out paints its tint
  // and border at this share. Its children fade on their own.
  double opacity() const { return opacity_; }
  void setOpacity(double opacity);

  // What lies beneath: `image` (already blurred) covers the rectangle at `origin`, in the
  // coordinates of the panel's parent. A null image shows the tint over black.
  void setBackdrop(const QImage& image, QPoint origin);
  const QImage& backdrop() const { return backdrop_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double cornerRadius() const;

  Shape shape_;
  double opacity_ = 1;
  QImage backdrop_;
  QPoint backdropOrigin_;
};

}  // namespace lumivane
