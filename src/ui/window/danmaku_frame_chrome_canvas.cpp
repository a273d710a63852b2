/*
 * Keeps one picture of the frame's chrome and hands it to the shared chrome painter at each paint;
 * setPicture schedules a repaint when the new picture differs.
 */
#include "ui/window/danmaku_frame_chrome_canvas.h"

#include "ui/window/danmaku_frame_chrome.h"

#include <QPainter>

namespace lumivane {

DanmakuFrameChromeCanvas::DanmakuFrameChromeCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void DanmakuFrameChromeCanvas::setPicture(const DanmakuFrameChromePicture& picture) {
  // An equal picture returns early, so callers may set it as often as they like.
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void DanmakuFrameChromeCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DanmakuFrameChrome::draw(painter, picture_.descriptor.overlay, picture_.layout, &picture_.descriptor, picture_.style,
                           1, picture_.huePhase, picture_.time);
}

}  // namespace lumivane
