#pragma once

#include <QString>
#include <QUuid>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace lumivane {

// Why LED objects (object scenes, recipes, generated images, stickers, stage-effect lanes) could
// not be prepared or drawn. People see only one of two texts: the first four kinds say the
// objects could not be prepared, the last three that they could not be rendered.
class ObjectRenderError : public std::runtime_error {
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

  static ObjectRenderError missingSource(const QUuid& id) { return {Kind::missingSource, id}; }
  static ObjectRenderError invalidCanvas() { return {Kind::invalidCanvas, {}}; }
  static ObjectRenderError missingRecipeSource(std::optional<std::string> detail = std::nullopt) {
    return {Kind::missingRecipeSource, {}, std::move(detail)};
  }
  static ObjectRenderError invalidSource() { return {Kind::invalidSource, {}}; }
  static ObjectRenderError unavailableGPU() { return {Kind::unavailableGPU, {}}; }
  static ObjectRenderError cannotAllocateTexture() { return {Kind::cannotAllocateTexture, {}}; }
  static ObjectRenderError cannotEncode() { return {Kind::cannotEncode, {}}; }

  Kind kind() const { return kind_; }
  // The object or source of a missingSource error; null otherwise.
  const QUuid& sourceID() const { return sourceID_; }
  // What exactly failed, for logs ("unknown region=..."); never shown to people.
  const std::optional<std::string>& detail() const { return detail_; }
  // The same error carrying `detail`, which what() then ends with.
  ObjectRenderError withDetail(std::optional<std::string> detail) const;
  // The kind's name as written in code ("missingRecipeSource").
  const char* kindName() const;

  // The text shown to people, in the application's language.
  QString description() const;

  // Equal kinds, for missingSource the same id, and equal details.
  friend bool operator==(const ObjectRenderError& a, const ObjectRenderError& b) {
    return a.kind_ == b.kind_ && a.sourceID_ == b.sourceID_ && a.detail_ == b.detail_;
  }

 private:
  ObjectRenderError(Kind kind, const QUuid& id, std::optional<std::string> detail = std::nullopt);

  Kind kind_;
  QUuid sourceID_;
  std::optional<std::string> detail_;
};

}  // namespace lumivane
