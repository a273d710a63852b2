/*
 * Places a QR image over the board field, as a centred square or as a card in the bottom-left
 * corner, and paints it there. Each call with an image works out the rectangle anew from the field
 * size it is given, so a resize or a changed left cover takes effect at the next call. A null
 * image hides the overlay.
 */
#include "board_view/sign_field_qr_overlay.h"

#include "board_view/chrome_paths.h"
#include "board_view/over_board_window.h"

#include <QPainter>

#include <algorithm>

namespace lumivane {

namespace {
constexpr double kCornerCardMinSide = 48;
constexpr double kCornerCardShare = 0.3;
constexpr double kCornerCardPadding = 12;
}  // namespace

QRectF qrFullImageRect(QSizeF fieldSize) {
  const double side = std::min(fieldSize.width(), fieldSize.height());
  return {(fieldSize.width() - side) / 2, (fieldSize.height() - side) / 2, side, side};
}

QRectF qrCornerCardRect(QSizeF fieldSize, double leftCover) {
  // A field of 800 × 400 gives a side of 120 and a top edge at 268; below 160 points on the
  // shorter side the 48-point minimum takes over.
  const double side = std::max(kCornerCardMinSide, kCornerCardShare * std::min(fieldSize.width(), fieldSize.height()));
  return {leftCover + kCornerCardPadding, fieldSize.height() - kCornerCardPadding - side, side, side};
}

SignFieldQROverlay::SignFieldQROverlay(Kind kind, QWidget* field) : QWidget(field), kind_(kind), field_(field) {
  makeOverBoardWindow(*this);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void SignFieldQROverlay::showImage(const QImage& image, QSizeF fieldSize, double leftCover) {
  image_ = image;
  if (image_.isNull()) {
    hide();
    return;
  }
  const QRectF square = kind_ == Kind::fullBoard ? qrFullImageRect(fieldSize) : qrCornerCardRect(fieldSize, leftCover);
  const QRect rect = square.toAlignedRect();
  if (field_) {
    placeOverBoard(*this, *field_, rect);
  } else {
    setGeometry(rect);
  }
  // Placed on every board frame, raised only as it appears: the host keeps its own panels over
  // it, and restacking every frame would undo that.
  const bool appears = isHidden();
  // `show` ends the hidden state, so `appears` has to be read before it.
  show();
  if (appears) raiseOverBoard({this});
  update();
}

void SignFieldQROverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (kind_ == Kind::cornerCard) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(continuousRoundedRect(QRectF(rect()), kCornerCardRadius));
  }
  painter.drawImage(QRectF(rect()), image_);
}

}  // namespace lumivane
