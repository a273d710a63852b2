/*
 * Shows a board configuration as a picture that a shared renderer draws on request. Each request
 * is named by a key made from the frame, its point size and its pixel size, and wantedKey_
 * remembers the latest one. The renderer's signals reach each connected preview, so takePicture()
 * and dropFailed() act only on a matching key. Still pictures are requested on configuration,
 * show, resize and paint; animated ones mainly by the frame timer. A new picture leads to
 * update(), and paintEvent() paints it.
 */
#include "ui/thumbnails/board_preview.h"

#include "platform/media_clock.h"
#include "ui/thumbnails/board_preview_painting.h"
#include "ui/thumbnails/preview_frames.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"
#include "ui/thumbnails/thumbnail_picture_key.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace lumivane {
namespace {

// A preview's width before a layout gives it one: a library row's.
constexpr int kPreferredWidth = 236;

}  // namespace

BoardPreview::BoardPreview(SignThumbnailRenderer& renderer, int heightPoints, qreal cornerRadius, QWidget* parent)
    : QWidget(parent), renderer_(renderer), cornerRadius_(cornerRadius) {
  setFixedHeight(heightPoints);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The corners outside the rounded rectangle are not painted, so Qt must fill in what lies behind
  // them.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // 1/15 s is 66.7 ms, rounded to 67.
  frameTimer_.setInterval(static_cast<int>(std::lround(kFrameIntervalSeconds * 1000)));
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &BoardPreview::requestFrame);
  connect(&renderer_, &SignThumbnailRenderer::pictureReady, this, &BoardPreview::takePicture);
  connect(&renderer_, &SignThumbnailRenderer::pictureFailed, this, &BoardPreview::dropFailed);
}

QSize BoardPreview::sizeHint() const { return {kPreferredWidth, height()}; }

// The old picture no longer counts as current, so a repaint before the new one arrives shows
// black. Clearing the key makes a late picture of the old configuration be ignored. The animation
// clock restarts at zero.
void BoardPreview::setConfiguration(BoardConfiguration configuration) {
  configuration_ = std::move(configuration);
  pictureIsCurrent_ = false;
  wantedKey_.clear();
  animationStart_ = mediaTimeSeconds();
  updateTicking();
  requestPicture();
}

void BoardPreview::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  update();
}

void BoardPreview::setShowsFocus(bool shows) {
  if (shows == showsFocus_) return;
  showsFocus_ = shows;
  update();
}

void BoardPreview::setShowsCheckMark(bool shows) {
  if (shows == showsCheckMark_) return;
  showsCheckMark_ = shows;
  update();
}

bool BoardPreview::hasPicture() const { return pictureIsCurrent_ && !picture_.isNull(); }

bool BoardPreview::isAnimating() const { return configuration_ && configuration_->liveShaderClock; }

QSizeF BoardPreview::pointSize() const { return QSizeF(width(), height()); }

QSize BoardPreview::pixelSize() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
}

// isVisible() stays true for a widget scrolled out of view or in a window that is not exposed, so
// both are checked as well.
bool BoardPreview::isOnScreen() const {
  if (!isVisible() || visibleRegion().isEmpty()) return false;
  const QWindow* window = this->window()->windowHandle();
  return window != nullptr && window->isExposed();
}

void BoardPreview::requestPicture() {
  if (!configuration_ || !isVisible() || width() <= 0 || height() <= 0) return;
  if (isAnimating()) {
    requestFrame();
    return;
  }
  const QSizeF points = pointSize();
  const QSize pixels = pixelSize();
  // Time 0 keeps the key of a still picture the same from one request to the next.
  BoardConfiguration still = previewFrame(*configuration_, points, 0);
  QByteArray key = thumbnailPictureKey(still, points, pixels);
  // Already shown or asked for. This also keeps paintEvent() from sending the same request on each
  // repaint.
  if (key == wantedKey_) return;
  // Set before the request, so that takePicture() would match even if the answer came during the
  // call.
  wantedKey_ = key;
  renderer_.request({std::move(key), std::move(still), points, pixels, true});
}

// Stricter than requestPicture(): a visible preview that is scrolled away keeps ticking but asks
// for nothing, and picks up at the time then reached.
void BoardPreview::requestFrame() {
  if (!configuration_ || !isOnScreen() || width() <= 0 || height() <= 0) return;
  // One frame at a time: a slow GPU lowers the frame rate instead of queueing frames.
  if (!wantedKey_.isEmpty() && renderer_.isDrawing(wantedKey_)) return;
  const QSizeF points = pointSize();
  const QSize pixels = pixelSize();
  BoardConfiguration frame = previewFrame(*configuration_, points, mediaTimeSeconds() - animationStart_);
  QByteArray key = thumbnailPictureKey(frame, points, pixels);
  wantedKey_ = key;
  renderer_.request({std::move(key), std::move(frame), points, pixels, false});
}

void BoardPreview::takePicture(const QByteArray& key, const QImage& picture) {
  if (key != wantedKey_) return;
  // An animated frame often shows what is on screen already (scrolling text between two cells):
  // painting it again would cost a repaint of the window for nothing.
  if (pictureIsCurrent_ && picture == picture_) return;
  // Animated frames replace each other here, so the last one stays up until the next is ready.
  picture_ = picture;
  pictureIsCurrent_ = true;
  update();
  emit pictureShown();
}

// A failed still picture keeps its key, so requestPicture() does not ask for it again until the
// key changes or is cleared.
void BoardPreview::dropFailed(const QByteArray& key) {
  // The next frame may try again; a still picture that failed stays black.
  if (key == wantedKey_ && isAnimating()) wantedKey_.clear();
}

void BoardPreview::updateTicking() {
  const bool ticks = isAnimating() && isVisible();
  // Starting a running timer would restart its interval, so it is left alone.
  if (ticks && !frameTimer_.isActive()) {
    frameTimer_.start();
  } else if (!ticks) {
    frameTimer_.stop();
  }
}

void BoardPreview::paintEvent(QPaintEvent*) {
  // A change of the screen's pixel ratio shows first as a picture of the wrong size.
  if (!isAnimating() && (!hasPicture() || picture_.size() != pixelSize())) requestPicture();
  QPainter painter(this);
  paintBoardPreview(painter, {rect(), cornerRadius_, hasPicture() ? picture_ : QImage(), highlighted_, showsCheckMark_,
                              showsFocus_, palette(), layoutDirection(), font()});
}

void BoardPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  requestPicture();
}

void BoardPreview::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateTicking();
  // requestPicture() does nothing while the widget is hidden, so a configuration set then gets its
  // picture here.
  requestPicture();
}

void BoardPreview::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  updateTicking();
}

}  // namespace lumivane
