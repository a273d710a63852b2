#pragma once

#include <QImage>
#include <QWidget>

namespace lumivane {

// A QR code's modules stretched over a fixed square without smoothing, so that every module
// stays a sharp square however few pixels the image has. Main thread only.
class QRPreview : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSide = 96;

  explicit QRPreview(QWidget* parent = nullptr);

  const QImage& image() const { return image_; }
  void setImage(QImage image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace lumivane
