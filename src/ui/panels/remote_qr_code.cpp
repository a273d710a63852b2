#include "ui/panels/remote_qr_code.h"

#include "content/qr_board.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

namespace lumivane {

namespace {

// Redraws of the panels ask for the same few addresses again and again; making a code is not free.
std::map<QString, QImage>& imageCache() {
  static std::map<QString, QImage> cache;
  return cache;
}

}  // namespace

RemoteQRCode::RemoteQRCode(const QString& address, QWidget* parent) : QWidget(parent), fallback_(new QLabel(this)) {
  setFixedSize(kCardSide, kCardSide);
  setAccessibleName(QCoreApplication::translate("RemoteQRCode", "Live Link"));
  fallback_->setGeometry(kPadding, kPadding, kCodeSide, kCodeSide);
  fallback_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  fallback_->setWordWrap(true);
  fallback_->setAlignment(Qt::AlignCenter);
  fallback_->setTextFormat(Qt::PlainText);
  fallback_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fallback_->setStyleSheet(QStringLiteral("color: black;"));
  setAddress(address);
}

void RemoteQRCode::setAddress(const QString& address) {
  address_ = address;
  image_ = qrImage(address);
  fallback_->setText(address);
  fallback_->setVisible(!image_);
  setAccessibleDescription(address);
  update();
}

std::optional<QImage> RemoteQRCode::qrImage(const QString& address) {
  std::map<QString, QImage>& cache = imageCache();
  if (const auto hit = cache.find(address); hit != cache.end()) return hit->second;
  const std::optional<QRMatrix> matrix = QRBoard::makeMatrix(address);
  if (!matrix) return std::nullopt;
  QImage image = matrix->makeImage(kQuietZoneModules);
  if (image.isNull()) return std::nullopt;
  if (cache.size() >= kCacheLimit) cache.clear();
  cache.emplace(address, image);
  return image;
}

std::size_t RemoteQRCode::cachedImageCount() { return imageCache().size(); }

QRect RemoteQRCode::codeRect(int imageSide, qreal devicePixelRatio) {
  const int frame = static_cast<int>(std::floor(kCodeSide * devicePixelRatio));
  const int card = static_cast<int>(std::floor(kCardSide * devicePixelRatio));
  // Whole device pixels per module keep every module edge sharp, so the code scans off the
  // screen; a code too fine for that is squeezed into the frame as it is.
  const int modulePixels = imageSide > 0 ? frame / imageSide : 0;
  const int side = modulePixels > 0 ? modulePixels * imageSide : frame;
  const int origin = (card - side) / 2;
  return {origin, origin, side, side};
}

void RemoteQRCode::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  card.addRoundedRect(QRectF(rect()), kPadding, kPadding);
  painter.fillPath(card, Qt::white);
  if (!image_) return;
  // Hard module edges: a smoothed code blurs into grey at this size.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal ratio = devicePixelRatioF();
  const QRect pixels = codeRect(image_->width(), ratio);
  painter.drawImage(QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio),
                    *image_);
}

}  // namespace lumivane
