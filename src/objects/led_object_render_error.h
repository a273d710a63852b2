#pragma once

#include <QString>
#include <QUuid>

#include <stdexcept>

namespace lumivane {

// Why LED objects (object scenes, recipes, generated images, stickers, stage-effect lanes) could
// not be prepared or drawn. People see only one of two texts: the first four kinds say the
// objects could not be prepared, the last three that they could not be rendered.
class LEDObjectRenderError : public std::runtime_error {
 public:
  enum class Kind {
    missingSource,  // a layer's raster cannot be produced; names the object or source
    invalidCanvas,
    missingRecipeSource,
    invalidSource,   // a source, pose, mask geometry or base texture is unusable
    unavailableGPU,  // no GPU device, or a shader function is missing
    cannotAllocateTexture,
    cannotEncode,
  };

  static LEDObjectRenderError missingSource(const QUuid& id) { return {Kind::missingSource, id}; }
  static LEDObjectRenderError invalidCanvas() { return {Kind::invalidCanvas, {}}; }
  static LEDObjectRenderError missingRecipeSource() { return {Kind::missingRecipeSource, {}}; }
  static LEDObjectRenderError invalidSource() { return {Kind::invalidSource, {}}; }
  static LEDObjectRenderError unavailableGPU() { return {Kind::unavailableGPU, {}}; }
  static LEDObjectRenderError cannotAllocateTexture() { return {Kind::cannotAllocateTexture, {}}; }
  static LEDObjectRenderError cannotEncode() { return {Kind::cannotEncode, {}}; }

  Kind kind() const { return kind_; }
  // The object or source of a missingSource error; null otherwise.
  const QUuid& sourceID() const { return sourceID_; }

  // The text shown to people, in the application's language.
  QString description() const;

  // Equal kinds, and for missingSource the same id.
  friend bool operator==(const LEDObjectRenderError& a, const LEDObjectRenderError& b) {
    return a.kind_ == b.kind_ && a.sourceID_ == b.sourceID_;
  }

 private:
  LEDObjectRenderError(Kind kind, const QUuid& id);

  Kind kind_;
  QUuid sourceID_;
};

}  // namespace lumivane
