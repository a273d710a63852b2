#pragma once

#include "model/json/raw_enum.h"
#include "model/look/color_mode.h"
#include "model/look/text_paint.h"
#include "model/text_objects/text_object_keyframe.h"
#include "objects/images/generated_image_reference.h"
#include "platform/json.h"
#include "stickers/assets/sticker_object_ref.h"
#include "stickers/symbols/symbol_definition.h"
#include "text/text_object_layout.h"

#include <QString>
#include <QUuid>

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace lumivane {

// Which payload a text object's JSON carries; stored by case name under "kind".
enum class TextObjectKind { text, generatedImage, symbol, sticker };

template <>
struct RawEnumCases<TextObjectKind> {
  using E = TextObjectKind;
  static constexpr std::array cases = {std::pair{E::text, "text"}, std::pair{E::generatedImage, "generatedImage"},
                                       std::pair{E::symbol, "symbol"}, std::pair{E::sticker, "sticker"}};
};

// {"rows": 1...4096 when present, "mirrored": false when absent}. Rows out of range throw
// DecodingError (data corrupted, "Invalid vertical row count"), as do values of the wrong type.
TextObjectLayout textLayoutFromJson(const Json& json);
// "rows" only when present, then "mirrored" always.
Json textLayoutToJson(const TextObjectLayout& layout);

// One free object of an LED object scene: a line of text, a generated pixel image, a symbol or
// a sticker, posed by its keyframes and shown within a window of the scene's timeline.
struct TextObject {
  // The text is stored normalised (SignModel::normalizeMessage); empty text draws nothing.
  using Content = std::variant<QString, GeneratedImageReference, SymbolObjectRef, StickerObjectRef>;

  QUuid id;  // render caches and layers are keyed by it
  Content content = QString();
  ColorMode colorMode = ColorMode::named(ColorMode::Kind::white);
  std::optional<TextObjectLayout> textLayout;
  std::optional<TextPaint> textPaint;
  std::vector<TextObjectKeyframe> keyframes;  // ascending time; at least one after reading
  double visibleStart = 0;                    // shown while start <= time <= end
  double visibleEnd = std::numeric_limits<double>::max();

  TextObjectKind kind() const { return static_cast<TextObjectKind>(content.index()); }

  // Whether the object can show anything: a text that normalises to something, an image with
  // an asset id and a positive size, a symbol or sticker with an id.
  bool isDrawable() const;

  // Lenient about absent keys, strict about present ones: "id" (a 36-character UUID, either
  // case) is required; "keyframes" absent or empty gives one key from "centerX", "centerY"
  // (0.5), "scale" (1, clamped to 0.1...4) and "rotation" (0, wrapped into -pi...pi), while a
  // non-empty list is taken as written; "kind" (text) picks the payload key, required except
  // for text ("" when absent, normalised); "color" that is no colour mode gives white;
  // "textPaint", "textLayout", "visibleStart" (0) and "visibleEnd" (the largest double).
  // Other keys are ignored. A value of the wrong type, an unknown kind or a bad payload throws
  // DecodingError or the payload reader's error.
  static TextObject fromJson(const Json& json);
  // "id" in upper case, "kind", the payload under the kind's key, "color", "textPaint" and
  // "textLayout" when present, "keyframes", "visibleStart", "visibleEnd"; never the single-pose
  // keys. Throws std::invalid_argument for a number JSON cannot hold (it would read back as
  // another value).
  Json toJson() const;

  friend bool operator==(const TextObject&, const TextObject&) = default;
};

// One element of a document's "objects" array as read: no value when it could not be read.
struct LossyLEDTextObject {
  std::optional<TextObject> value;

  // Never throws.
  static LossyLEDTextObject fromJson(const Json& json);
};

}  // namespace lumivane
