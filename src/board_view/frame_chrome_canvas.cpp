/*
 * Keeps a copy of the last picture handed in and replays it through FrameChrome::draw on each
 * paint, so a repaint needs nothing from the stage.
 */
#include "board_view/frame_chrome_canvas.h"

#include "board_view/frame_chrome.h"

#include <QPainter>

namespace lumivane {

FrameChromeCanvas::FrameChromeCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void FrameChromeCanvas::setPicture(const FrameChromePicture& picture) {
  // The stage pushes a picture after each relayout; an equal one stops here.
  if (picture == picture_) return;
  picture_ = picture;
  update();
}

void FrameChromeCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  FrameChrome::draw(painter, picture_.descriptor.overlay, picture_.layout, &picture_.descriptor, picture_.style, 1,
                    picture_.huePhase, picture_.time);
}

}  // namespace lumivane
