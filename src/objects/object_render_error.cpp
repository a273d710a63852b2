/*
 * Turns an error's kind into a code name, a log line built from that name, and one of two
 * translated sentences for people. The log line is composed once, in the constructor, and handed
 * to the base class, while the sentence is looked up at each call.
 */
#include "objects/object_render_error.h"

#include "model/sign/label_text.h"

#include <utility>

namespace lumivane {

namespace {

const char* nameOf(ObjectRenderError::Kind kind) {
  switch (kind) {
    case ObjectRenderError::Kind::missingSource:
      return "missingSource";
    case ObjectRenderError::Kind::invalidCanvas:
      return "invalidCanvas";
    case ObjectRenderError::Kind::missingRecipeSource:
      return "missingRecipeSource";
    case ObjectRenderError::Kind::invalidSource:
      return "invalidSource";
    case ObjectRenderError::Kind::unavailableGPU:
      return "unavailableGPU";
    case ObjectRenderError::Kind::cannotAllocateTexture:
      return "cannotAllocateTexture";
    case ObjectRenderError::Kind::cannotEncode:
      return "cannotEncode";
  }
  // Reached only by a value outside the enumeration; with no default in the switch, compilers can
  // warn about a kind left without a name.
  return "invalidSource";
}

// A kind not listed here gets the could-not-render text, so a new preparation kind has to be added
// by hand.
bool isPreparationFailure(ObjectRenderError::Kind kind) {
  return kind == ObjectRenderError::Kind::missingSource || kind == ObjectRenderError::Kind::invalidCanvas ||
         kind == ObjectRenderError::Kind::missingRecipeSource || kind == ObjectRenderError::Kind::invalidSource;
}

// A detail that is present but empty still adds " ()"; only an absent one leaves the parentheses
// out.
std::string whatText(ObjectRenderError::Kind kind, const std::optional<std::string>& detail) {
  std::string text = std::string("LED object render error: ") + nameOf(kind);
  if (detail) text += " (" + *detail + ")";
  return text;
}

}  // namespace

// The base class is initialised first, so whatText() reads `detail` before the last initialiser
// moves it away.
ObjectRenderError::ObjectRenderError(Kind kind, const QUuid& id, std::optional<std::string> detail)
    : std::runtime_error(whatText(kind, detail)), kind_(kind), sourceID_(id), detail_(std::move(detail)) {}

// A new error is built because the what() text is fixed at construction; passing nullopt drops an
// earlier detail.
ObjectRenderError ObjectRenderError::withDetail(std::optional<std::string> detail) const {
  return {kind_, sourceID_, std::move(detail)};
}

const char* ObjectRenderError::kindName() const { return nameOf(kind_); }

QString ObjectRenderError::description() const {
  static constexpr LabelText kCouldNotPrepare =
      QT_TRANSLATE_NOOP3("ObjectRenderError", "Couldn't prepare the LED objects. Check the canvas and image assets.",
                         "Object renderer: invalid canvas or unavailable source");
  static constexpr LabelText kCouldNotRender =
      QT_TRANSLATE_NOOP3("ObjectRenderError", "Couldn't render the LED objects. Your board is still saved.",
                         "Object editor: GPU or source preparation failed");
  return (isPreparationFailure(kind_) ? kCouldNotPrepare : kCouldNotRender).translated("ObjectRenderError");
}

}  // namespace lumivane
