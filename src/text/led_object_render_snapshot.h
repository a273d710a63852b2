#pragma once

#include "model/look/led_glyph_color.h"
#include "model/look/led_text_paint.h"
#include "text/danmaku_text_mask.h"
#include "text/led_text_object_keyframe.h"

#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// How a raster is sampled onto LED cells.
enum class LEDImageLEDSampling { areaAverage, nearest };

// What the object compositor draws for one frame: a canvas and its layers, first drawn first.
// So far only the banner layer is built (LEDBannerMaskCache); the object scenes add theirs.
struct LEDObjectRenderSnapshot {
  // A raster the compositor draws; its id tells the compositor when to upload it again.
  struct Source {
    QUuid id;
    std::shared_ptr<const DanmakuTextMask> mask;  // none for sources that are not text
    std::optional<QSizeF> displaySize;            // points; the mask's size when absent
    std::optional<QSizeF> pixelGrid;
    LEDImageLEDSampling sampling = LEDImageLEDSampling::areaAverage;
  };

  struct Layer {
    QUuid objectID;
    Source source;
    LEDTextObjectKeyframe pose;
    bool isVisible = true;
    bool mirrored = false;
    std::optional<LEDTextPaint> textPaint;
    double paintTime = 0;  // seconds
    // Tint lanes; the fourth marks the kind: 1 plain, 2 rainbow, 3 the banner layer.
    Float4 tintPacking{};
    std::optional<QRectF> clipRect;
    float opacity = 1;
  };

  QSizeF canvasSize;  // points
  std::vector<Layer> layers;
};

}  // namespace lumivane
