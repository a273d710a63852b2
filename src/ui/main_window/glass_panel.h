#pragma once

#include <QPainterPath>
#include <QWidget>

namespace lumivane {

// A panel laid over the board. The board is a native OpenGL window, which covers plain child
// widgets, so the panel is a native window of its own; a native window cannot be translucent
// over GL, so the panel is opaque, dark like smoked glass, and shaped to its rounded outline by a
// mask. Its children are drawn into it. Call `raise()` after showing it.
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double cornerRadius() const;

  Shape shape_;
  double opacity_ = 1;
};

}  // namespace lumivane
