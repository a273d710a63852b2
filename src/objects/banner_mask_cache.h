#pragma once

#include "model/look/text_paint.h"
#include "model/sign/sign_enums.h"
#include "objects/object_render_snapshot.h"
#include "text/font_selection.h"

#include <QSizeF>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace lumivane {

// The banner's text mask for the object compositor, when the message carries per-character
// paint: rasterised once per message, look and field, and reused while none of them change,
// so a board can apply its configuration every frame. One per renderer, used on its thread.
class BannerMaskCache {
 public:
  // The inputs of a preparation. Numbers compare exactly (a NaN never matches, so such a key
  // always rasterises again); the font selection by its own equality, revision included.
  struct Key {
    QString message;
    double textScale = 1;
    PlaybackMode playbackMode = PlaybackMode::scrolling;
    ScrollAxis scrollAxis = ScrollAxis::horizontal;
    bool allowsPortraitTate = false;
    QSizeF fieldSize;  // points
    FontSelection fontSelection;
    double pixelScale = 1;

    friend bool operator==(const Key& a, const Key& b);
  };

  struct Prepared {
    ObjectRenderSnapshot::Source source;
    bool maskRebuilt = false;  // this call rasterised; false when the cached mask was returned
  };

  // The banner's source for these inputs: the cached one when they equal the last call's,
  // else a newly rasterised mask (vertical when the text scrolls vertically, or stands still in
  // a portrait field that allows it; with paint identifiers) under a new id. No value for an
  // empty message or when no mask could be made; that answer is cached too.
  std::optional<Prepared> prepare(const QString& message, double textScale, PlaybackMode playbackMode,
                                  ScrollAxis scrollAxis, bool allowsPortraitTate, QSizeF fieldSize,
                                  const FontSelection& fontSelection, double pixelScale);

  // A snapshot of the canvas with the banner as its one layer, placed for the scroll: centred
  // when still; entering at the right (or bottom) edge and starting again after travelling its
  // own length and one and a half canvas lengths when scrolling.
  static ObjectRenderSnapshot bannerSnapshot(const ObjectRenderSnapshot::Source& source, PlaybackMode playbackMode,
                                             ScrollAxis scrollAxis, QSizeF canvasSize,
                                             const std::optional<TextPaint>& paint, double paintTime, double travelled);

  // The banner layer's object id: made once per process, the same for every cache.
  static QUuid bannerObjectID();

  const std::optional<Key>& lastKey() const { return lastKey_; }
  const std::optional<Prepared>& lastPrepared() const { return lastPrepared_; }
  // Masks rasterised so far.
  std::int64_t preparationCount() const { return preparationCount_; }

 private:
  std::optional<Key> lastKey_;
  std::optional<Prepared> lastPrepared_;
  std::int64_t preparationCount_ = 0;
};

}  // namespace lumivane
