#pragma once

#include "render/board/board_configuration.h"

#include <QByteArray>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace lumivane {

class SignThumbnailRenderer;

// A small LED board picture: a plain widget (never a GL widget) painting the cached picture of
// its configuration at its size × device pixel ratio, black until the picture comes, clipped to
// a rounded rectangle and outlined (accent 2 px when highlighted, white at 0.16 opacity 1 px
// otherwise), with an optional check mark in its top-leading corner and an optional focus ring.
// A configuration whose `liveShaderClock` is true animates: a new frame every 1/15 s, only while
// the widget is visible on screen, its clocks moving as the live board's do. Fixed height,
// expanding width.
//
// The renderer must outlive its previews.
class BoardPreview : public QWidget {
  Q_OBJECT
 public:
  // Seconds between the frames of an animated preview.
  static constexpr double kFrameIntervalSeconds = 1.0 / 15;

  BoardPreview(SignThumbnailRenderer& renderer, int heightPoints, qreal cornerRadius, QWidget* parent = nullptr);

  void setConfiguration(BoardConfiguration configuration);
  const std::optional<BoardConfiguration>& configuration() const { return configuration_; }
  void setHighlighted(bool highlighted);  // the outline
  bool isHighlighted() const { return highlighted_; }
  void setShowsCheckMark(bool shows);  // white check on an accent disc, 4 pt padding
  bool showsCheckMark() const { return showsCheckMark_; }
  void setShowsFocus(bool shows);  // a white ring inside the outline: the keyboard is here
  bool showsFocus() const { return showsFocus_; }
  bool hasPicture() const;  // the current configuration's picture is shown
  bool isAnimating() const;
  // The frame timer runs (an animated preview that is not hidden).
  bool isTicking() const { return frameTimer_.isActive(); }

  QSize sizeHint() const override;

 signals:
  void pictureShown();  // each time a picture other than the one on screen is painted in

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Asks for the picture of the current configuration at the current size (a still picture, or
  // the frame of now while animating), unless it is shown or on its way.
  void requestPicture();
  void requestFrame();
  void takePicture(const QByteArray& key, const QImage& picture);
  void dropFailed(const QByteArray& key);
  void updateTicking();
  bool isOnScreen() const;
  QSizeF pointSize() const;
  QSize pixelSize() const;

  SignThumbnailRenderer& renderer_;
  qreal cornerRadius_;
  std::optional<BoardConfiguration> configuration_;
  bool highlighted_ = false;
  bool showsCheckMark_ = false;
  bool showsFocus_ = false;

  QImage picture_;
  bool pictureIsCurrent_ = false;  // picture_ shows the current configuration
  QByteArray wantedKey_;           // the key of the picture this preview waits for or shows
  QTimer frameTimer_;
  double animationStart_ = 0;  // media time at which the current configuration began animating
};

}  // namespace lumivane
