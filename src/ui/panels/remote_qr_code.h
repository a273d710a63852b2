#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>

class QLabel;

namespace lumivane {

// An address of the LAN remote or of the comment room as a QR code on a small white card, for
// phones to scan: black modules on white with a quiet zone of four modules, each module a whole
// number of device pixels, as large as fits 96 × 96 points, centred on the 116-point card. An
// address too long to encode shows as black, selectable text on the card instead. Main thread
// only.
class RemoteQRCode : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCodeSide = 96;
  static constexpr int kPadding = 10;
  static constexpr int kCardSide = kCodeSide + 2 * kPadding;
  // Images kept at most; the cache is emptied as a whole when a new one would exceed it.
  static constexpr std::size_t kCacheLimit = 32;
  // Light modules around the symbol, which readers need to find it.
  static constexpr int kQuietZoneModules = 4;

  explicit RemoteQRCode(const QString& address, QWidget* parent = nullptr);

  const QString& address() const { return address_; }
  void setAddress(const QString& address);

  // The code of `address`, one pixel per module and its quiet zone, from the process-wide cache or made now and
  // cached; none when the address cannot be encoded (nothing is cached then).
  static std::optional<QImage> qrImage(const QString& address);
  static std::size_t cachedImageCount();
  // Where a code image `imageSide` pixels wide is drawn on the card, in device pixels.
  static QRect codeRect(int imageSide, qreal devicePixelRatio);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString address_;
  std::optional<QImage> image_;
  // The address as text, shown only when it has no code.
  QLabel* fallback_;
};

}  // namespace lumivane
