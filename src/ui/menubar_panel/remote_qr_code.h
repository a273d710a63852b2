#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <optional>

class QLabel;

namespace lumivane {

// An address of the LAN remote as a QR code on a small white card, for phones to scan: the code
// fills 96 × 96 points inside 10 points of white on every side. An address too long to encode
// shows as black, selectable text on the card instead. Main thread only.
class RemoteQRCode : public QWidget {
 public:
  static constexpr int kCodeSide = 96;
  static constexpr int kPadding = 10;
  static constexpr int kCardSide = kCodeSide + 2 * kPadding;
  // Images kept at most; the cache is emptied as a whole when a new one would exceed it.
  static constexpr std::size_t kCacheLimit = 32;

  explicit RemoteQRCode(const QString& address, QWidget* parent = nullptr);

  const QString& address() const { return address_; }
  void setAddress(const QString& address);

  // The code of `address`, one pixel per module, from the process-wide cache or made now and
  // cached; none when the address cannot be encoded (nothing is cached then).
  static std::optional<QImage> qrImage(const QString& address);
  static std::size_t cachedImageCount();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString address_;
  std::optional<QImage> image_;
  // The address as text, shown only when it has no code.
  QLabel* fallback_;
};

}  // namespace lumivane
