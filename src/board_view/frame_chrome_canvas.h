#pragma once

#include "board_view/frame_overlay_style.h"
#include "model/catalogs/frame_descriptor.h"
#include "render/board/frame_layout.h"

#include <QWidget>

namespace lumivane {

// What a chrome canvas paints: the descriptor's overlay for a layout, hue phase and time.
struct FrameChromePicture {
  FrameDescriptor descriptor = FrameDescriptor::none();
  FrameLayout layout;
  FrameOverlayStyle style;
  double huePhase = 0;
  double time = 0;

  friend bool operator==(const FrameChromePicture&, const FrameChromePicture&) = default;
};

// A transparent widget over the stage that paints one picture of the frame's chrome at scale 1,
// redrawn only when the picture changes. Transparent to the mouse. Main thread.
class FrameChromeCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit FrameChromeCanvas(QWidget* parent = nullptr);

  void setPicture(const FrameChromePicture& picture);
  const FrameChromePicture& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FrameChromePicture picture_;
};

}  // namespace lumivane
