/*
 * Builds the errors of LED object rendering with two separate texts: a technical one with the
 * kind's name and optional detail, fixed at construction for what(), and a translated one for
 * people, chosen by kind alone when description() is called.
 */
#include "objects/led_object_render_error.h"

#include "model/sign/label_text.h"

#include <utility>

namespace lumivane {

namespace {

const char* nameOf(LEDObjectRenderError::Kind kind) {
  switch (kind) {
    case LEDObjectRenderError::Kind::missingSource:
      return "missingSource";
    case LEDObjectRenderError::Kind::invalidCanvas:
      return "invalidCanvas";
    case LEDObjectRenderError::Kind::missingRecipeSource:
      return "missingRecipeSource";
    case LEDObjectRenderError::Kind::invalidSource:
      return "invalidSource";
    case LEDObjectRenderError::Kind::unavailableGPU:
      return "unavailableGPU";
    case LEDObjectRenderError::Kind::cannotAllocateTexture:
      return "cannotAllocateTexture";
    case LEDObjectRenderError::Kind::cannotEncode:
      return "cannotEncode";
  }
  // Reached only by a value outside the enum; the switch has no default, so compilers can warn
  // about a kind left out.
  return "invalidSource";
}

// A new kind falls into the rendering group unless it is added here.
bool isPreparationFailure(LEDObjectRenderError::Kind kind) {
  return kind == LEDObjectRenderError::Kind::missingSource || kind == LEDObjectRenderError::Kind::invalidCanvas ||
         kind == LEDObjectRenderError::Kind::missingRecipeSource || kind == LEDObjectRenderError::Kind::invalidSource;
}

// For example "LED object render error: cannotEncode (blit)" with the detail "blit", and no
// brackets without one.
std::string whatText(LEDObjectRenderError::Kind kind, const std::optional<std::string>& detail) {
  std::string text = std::string("LED object render error: ") + nameOf(kind);
  if (detail) text += " (" + *detail + ")";
  return text;
}

}  // namespace

// The base class is initialised first, so whatText() reads the detail before it is moved into the
// member.
LEDObjectRenderError::LEDObjectRenderError(Kind kind, const QUuid& id, std::optional<std::string> detail)
    : std::runtime_error(whatText(kind, detail)), kind_(kind), sourceID_(id), detail_(std::move(detail)) {}

// Builds a new error because the what() text cannot be changed afterwards; kind and id carry over,
// and the old detail is replaced, not extended.
LEDObjectRenderError LEDObjectRenderError::withDetail(std::optional<std::string> detail) const {
  return {kind_, sourceID_, std::move(detail)};
}

const char* LEDObjectRenderError::kindName() const { return nameOf(kind_); }

QString LEDObjectRenderError::description() const {
  static constexpr LabelText kCouldNotPrepare =
      QT_TRANSLATE_NOOP3("LEDObjectRenderError", "Couldn't prepare the LED objects. Check the canvas and image assets.",
                         "Object renderer: invalid canvas or unavailable source");
  static constexpr LabelText kCouldNotRender =
      QT_TRANSLATE_NOOP3("LEDObjectRenderError", "Couldn't render the LED objects. Your board is still saved.",
                         "Object editor: GPU or source preparation failed");
  // Neither the detail nor the id reaches this text.
  return (isPreparationFailure(kind_) ? kCouldNotPrepare : kCouldNotRender).translated("LEDObjectRenderError");
}

}  // namespace lumivane
