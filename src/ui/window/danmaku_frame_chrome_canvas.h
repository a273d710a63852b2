#pragma once

#include "model/catalogs/danmaku_frame_descriptor.h"
#include "render/danmaku_frame_layout.h"
#include "ui/window/danmaku_frame_overlay_style.h"

#include <QWidget>

namespace lumivane {

// What a chrome canvas paints: the descriptor's overlay for a layout, hue phase and time.
struct DanmakuFrameChromePicture {
  DanmakuFrameDescriptor descriptor = DanmakuFrameDescriptor::none();
  DanmakuFrameLayout layout;
  DanmakuFrameOverlayStyle style;
  double huePhase = 0;
  double time = 0;

  friend bool operator==(const DanmakuFrameChromePicture&, const DanmakuFrameChromePicture&) = default;
};

// A transparent widget over the stage that paints one picture of the frame's chrome at scale 1,
// redrawn only when the picture changes. Transparent to the mouse. Main thread.
class DanmakuFrameChromeCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit DanmakuFrameChromeCanvas(QWidget* parent = nullptr);

  void setPicture(const DanmakuFrameChromePicture& picture);
  const DanmakuFrameChromePicture& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DanmakuFrameChromePicture picture_;
};

}  // namespace lumivane
