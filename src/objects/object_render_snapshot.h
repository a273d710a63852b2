#pragma once

#include "model/look/color_mode.h"
#include "model/look/glyph_color.h"
#include "model/look/text_paint.h"
#include "model/text_objects/text_object_keyframe.h"
#include "objects/images/image_led_sampling.h"
#include "objects/stickers/sticker_composite_descriptor.h"
#include "stickers/symbols/symbol_motion.h"
#include "text/text_mask.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// What the object compositor draws for one frame: a canvas and its layers, first drawn first.
// Built by the banner mask cache, the object snapshot builder and the recipe adapter. It is not
// comparable itself; its visual identity is, so a frame that would look the same is skipped.
struct ObjectRenderSnapshot {
  // A raster the compositor draws; its id tells the compositor when to upload it again: a new
  // id whenever the raster is prepared anew, the same one while it is reused.
  struct Source {
    QUuid id;
    std::shared_ptr<const TextMask> mask;  // none for stickers
    std::optional<QSizeF> displaySize;     // pixels at scale 1; the mask's size when absent
    std::optional<QSizeF> pixelGrid;       // columns and rows of the LED grid of a generated image
    ImageLEDSampling sampling = ImageLEDSampling::areaAverage;
  };

  struct Layer {
    QUuid objectID;
    Source source;
    TextObjectKeyframe pose;  // its centre in fractions of the canvas; the scale multiplies the display size
    bool isVisible = true;    // an invisible layer keeps its source prepared but is not drawn
    bool mirrored = false;
    std::optional<TextPaint> textPaint;
    double paintTime = 0;  // seconds, fed to animated paints
    // Red, green, blue and a code: 0 no tint, 1 a plain colour, 2 rainbow (colour lanes -1),
    // 3 the banner layer. See tintPacking().
    Float4 tintPacking{};
    std::optional<QRectF> clipRect;  // canvas pixels; none draws unclipped
    std::optional<SymbolEffectParams> symbolEffect;
    std::optional<StickerCompositeDescriptor> sticker;  // present exactly for sticker layers
    float opacity = 1;                                  // 0...1
  };

  // What decides how a snapshot looks. Numbers compare exactly and a NaN is never equal, so a
  // snapshot holding one is always composed again.
  struct VisualIdentity {
    struct Layer {
      QUuid sourceID;
      QPointF center;  // the pose's centre; its time is left out
      double scale = 1;
      double rotation = 0;
      bool visible = true;
      bool mirrored = false;
      std::optional<TextPaint> textPaint;
      double paintTime = 0;  // 0 unless the paint animates
      Float4 tintPacking{};
      std::optional<QRectF> clipRect;
      std::optional<SymbolEffectParams> symbolEffect;
      std::optional<StickerCompositeDescriptor> sticker;
      float opacity = 1;

      friend bool operator==(const Layer& a, const Layer& b);
    };

    QSizeF size;
    std::vector<Layer> layers;

    friend bool operator==(const VisualIdentity& a, const VisualIdentity& b);
  };

  // The banner layer's tint: no colour, code 3.
  static constexpr Float4 bannerTintPacking{0, 0, 0, 3};

  // The tint of a colour mode: none gives (0, 0, 0, 0), rainbow (-1, -1, -1, 2), any other mode
  // its colour with code 1.
  static Float4 tintPacking(const std::optional<ColorMode>& color);

  // The leading snapshot's layers, then the following one's, on the following snapshot's canvas.
  // The renderer leads with the banner so that objects are drawn over it.
  static ObjectRenderSnapshot appendingLayers(const ObjectRenderSnapshot& leading,
                                              const ObjectRenderSnapshot& following);

  // The visible layers only, in order; the paint time counts only for a rainbow solid paint or
  // an animated character rainbow, so frames differing only in time compare equal otherwise.
  VisualIdentity visualIdentity() const;

  QSizeF canvasSize;  // pixels
  std::vector<Layer> layers;
};

}  // namespace lumivane
