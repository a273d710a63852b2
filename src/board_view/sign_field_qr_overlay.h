#pragma once

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

namespace lumivane {

// The square of a QR image filling the board: min(width, height) points, centred on the field.
QRectF qrFullImageRect(QSizeF fieldSize);
// The corner card's image square: max(48, 0.3 × min(width, height)) points, 12 points in from
// the field's bottom-left corner, past the `leftCover` points of the field that a panel of the
// host covers along its left edge.
QRectF qrCornerCardRect(QSizeF fieldSize, double leftCover = 0);

// A QR image over a board field, scaled without smoothing so each module stays sharp; the corner
// card is clipped to a rounded rectangle. It shows over the board as an over-board window (see
// over_board_window.h); the field deletes it.
class SignFieldQROverlay : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { fullBoard, cornerCard };
  static constexpr double kCornerCardRadius = 8;

  explicit SignFieldQROverlay(Kind kind, QWidget* field = nullptr);

  Kind kind() const { return kind_; }
  // Shows the image placed for a field of `fieldSize` (the corner card past `leftCover`); a null
  // image hides the overlay.
  void showImage(const QImage& image, QSizeF fieldSize, double leftCover = 0);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QPointer<QWidget> field_;
  QImage image_;
};

}  // namespace lumivane
