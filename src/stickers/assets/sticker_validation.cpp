// The bounds of a usable sticker, checked in a fixed order so that each fault has one code.
#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_content_hash.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_search_text.h"
#include "stickers/symbols/symbol_path.h"

#include <cmath>
#include <string_view>

namespace lumivane {
namespace {

// The limits in characters are counted in grapheme clusters by characterCount, while kMaxPathBytes
// and kMaxCanonicalBytes count bytes.
constexpr std::size_t kMaxStickerIDCharacters = 80;
constexpr std::size_t kMaxIDCharacters = 32;  // slots and layers
constexpr std::size_t kMaxLabelCharacters = 48;
constexpr std::size_t kMaxSlots = 8;
constexpr std::size_t kMaxLayers = 8;
constexpr std::size_t kMaxFrames = 32;
constexpr std::int64_t kMaxGridSide = 64;
constexpr std::size_t kMaxPathsPerFrame = 16;
constexpr std::size_t kMaxPathBytes = 65536;
constexpr std::size_t kMaxPathOps = 1024;
constexpr std::size_t kMaxTracks = 32;
constexpr std::size_t kMaxKeyframes = 32;
constexpr std::size_t kMaxCanonicalBytes = 98304;
// The cell value that refers to no slot. It cannot collide with a slot index as long as kMaxSlots
// stays at or below 255.
constexpr std::int64_t kNoSlot = 255;
constexpr double kMaxCoordinate = 65536;
constexpr double kMaxScale = 16;
constexpr double kScheduleTolerance = 1e-9;

bool within(double value, double low, double high) { return value >= low && value <= high; }  // false for NaN

// Throws at the first condition that fails, so later checks may rely on earlier ones, for example
// on a list not being empty.
void require(bool holds, const std::string& code) {
  if (!holds) throw StickerError::invalid(code);
}

bool validID(const std::string& id, std::size_t maxCharacters) {
  return !id.empty() && characterCount(id) <= maxCharacters;
}

// Rotation needs only to be finite, as any angle is accepted. A scale of 0 is allowed, a negative
// one is not.
void validateTransform(const StickerLayerTransform& t, const std::string& code) {
  for (const double value : {t.tx, t.ty, t.rotation, t.scaleX, t.scaleY, t.anchorX, t.anchorY})
    require(std::isfinite(value), code);
  for (const double value : {t.tx, t.ty, t.anchorX, t.anchorY}) require(std::fabs(value) <= kMaxCoordinate, code);
  require(within(t.scaleX, 0, kMaxScale) && within(t.scaleY, 0, kMaxScale), code);
}

void validatePalette(const StickerPalette& palette) {
  require(!palette.slotList.empty() && palette.slotList.size() <= kMaxSlots, "palette.slots");
  for (std::size_t i = 0; i < palette.slotList.size(); ++i) {
    const auto& slot = palette.slotList[i];
    require(validID(slot.id, kMaxIDCharacters), "palette.slot.id");
    // Lookup by id returns the first match, so a second slot with the same id could never be
    // reached.
    for (std::size_t earlier = 0; earlier < i; ++earlier)
      require(palette.slotList[earlier].id != slot.id, "palette.slot.duplicate." + slot.id);
    require(slot.paint.kind == StickerPaint::Kind::rainbow || slot.paint.color.isValid(),
            "palette.slot." + slot.id + ".paint");
    require(!slot.label || characterCount(*slot.label) <= kMaxLabelCharacters, "palette.slot." + slot.id + ".label");
  }
  require(palette.slot(palette.primarySlot) != nullptr, "palette.primary");
}

// Needs the slot count of a palette that has already been validated, because cells are indices
// into its slot list.
void validateIndexed(const StickerLayer::Indexed& indexed, const std::string& prefix, std::size_t slotCount) {
  require(!indexed.frames.empty() && indexed.frames.size() <= kMaxFrames, prefix + ".frames");
  for (const StickerIndexedFrame& frame : indexed.frames) {
    // The sides are bounded before they are multiplied, which keeps the product between 1 and 4096
    // and the cast to an unsigned size exact. A 16 by 12 grid must have exactly 192 cells.
    const bool gridFits =
        frame.cols >= 1 && frame.cols <= kMaxGridSide && frame.rows >= 1 && frame.rows <= kMaxGridSide;
    require(gridFits && frame.cells.size() == static_cast<std::size_t>(frame.cols * frame.rows), prefix + ".grid");
    require(within(frame.holdSeconds, 0.01, 60), prefix + ".hold");
    for (const std::int64_t cell : frame.cells) {
      // With 3 slots the cells 0, 1, 2 and 255 pass and 3 fails. The sign is tested before the
      // cast, since a negative cell would turn into a huge unsigned number.
      require(cell == kNoSlot || (cell >= 0 && static_cast<std::size_t>(cell) < slotCount), prefix + ".cells");
    }
  }
}

// Adds the ops of every path to `opTotal`.
void validateVector(const StickerLayer::Vector& vector, const std::string& prefix, const StickerPalette& palette,
                    std::size_t& opTotal) {
  require(palette.slot(vector.slot) != nullptr, prefix + ".slot");
  require(!vector.frames.empty() && vector.frames.size() <= kMaxFrames, prefix + ".frames");
  for (const auto& frame : vector.frames) {
    require(!frame.empty() && frame.size() <= kMaxPathsPerFrame, prefix + ".paths");
    for (const SymbolDefinitionPath& path : frame) {
      // The length is checked first, so the parser never gets more than kMaxPathBytes of text.
      require(!path.d.empty() && path.d.size() <= kMaxPathBytes, prefix + ".path");
      const auto parsed = SymbolPath::fromSVGPathData(path.d);
      require(parsed.has_value(), prefix + ".path");
      opTotal += parsed->ops.size();
    }
  }
}

void validateLayers(const StickerAsset& asset) {
  require(!asset.layers.empty() && asset.layers.size() <= kMaxLayers, "sticker.layers");
  // One total runs through all frames of all vector layers and is compared only after the loop.
  // Two layers of 600 ops each fit alone, but together they make 1200 and exceed the limit of
  // 1024.
  std::size_t opTotal = 0;
  for (std::size_t i = 0; i < asset.layers.size(); ++i) {
    const StickerLayer& layer = asset.layers[i];
    require(validID(layer.id, kMaxIDCharacters), "layer.id");
    for (std::size_t earlier = 0; earlier < i; ++earlier)
      require(asset.layers[earlier].id != layer.id, "layer.duplicate." + layer.id);
    // The id becomes part of the error code, so faults inside a layer name the layer they were
    // found in.
    const std::string prefix = "layer." + layer.id;
    validateTransform(layer.baseTransform, prefix + ".transform");
    if (const auto* indexed = std::get_if<StickerLayer::Indexed>(&layer.content)) {
      validateIndexed(*indexed, prefix, asset.palette.slotList.size());
    } else {
      validateVector(std::get<StickerLayer::Vector>(layer.content), prefix, asset.palette, opTotal);
    }
  }
  require(opTotal <= kMaxPathOps, "sticker.ops");
}

const StickerLayer* layerWithID(const StickerAsset& asset, std::string_view id) {
  for (const StickerLayer& layer : asset.layers) {
    if (layer.id == id) return &layer;
  }
  return nullptr;
}

std::size_t frameCount(const StickerLayer& layer) {
  if (const auto* indexed = std::get_if<StickerLayer::Indexed>(&layer.content)) return indexed->frames.size();
  // Content that is not Indexed must be Vector here; std::get throws for anything else.
  return std::get<StickerLayer::Vector>(layer.content).frames.size();
}

bool movesSlot(StickerTrackParam param) {
  return param == StickerTrackParam::palette || param == StickerTrackParam::paletteIntensity;
}

bool movesGeometry(StickerTrackParam param) {
  using enum StickerTrackParam;
  return param == tx || param == ty || param == rotation || param == scaleX || param == scaleY;
}

// Decides both that the value holds the type the parameter needs (a bool, a paint or a number) and
// that it lies in range. `layer` is null for slot tracks and is used only for the frame parameter.
bool valueFits(StickerTrackParam param, const StickerTrackValue& value, const StickerLayer* layer) {
  using enum StickerTrackParam;
  if (param == visible) return std::holds_alternative<bool>(value.value);
  if (param == palette) {
    const auto* paint = std::get_if<StickerPaint>(&value.value);
    return paint != nullptr && (paint->kind == StickerPaint::Kind::rainbow || paint->color.isValid());
  }
  const auto* number = std::get_if<double>(&value.value);
  if (number == nullptr || !std::isfinite(*number)) return false;
  const double v = *number;
  switch (param) {
    case tx:
    case ty:
      return std::fabs(v) <= kMaxCoordinate;
    case rotation:
      return true;
    case scaleX:
    case scaleY:
      return within(v, 0, kMaxScale);
    // For a layer of 4 frames the values 0, 1, 2 and 3 pass, while 2.5, -1 and 4 fail.
    case frame:
      // Compared as doubles, so no index of any size is converted out of range.
      return v == std::trunc(v) && v >= 0 && layer != nullptr && v < static_cast<double>(frameCount(*layer));
    default:  // opacity, intensity, paletteIntensity
      return within(v, 0, 1);
  }
}

void validateTrack(const StickerAsset& asset, const StickerTrack& track, double duration) {
  const bool aimsAtSlot = track.target.kind == StickerTrackTarget::Kind::slot;
  // The two palette parameters require a slot as target, and every other parameter requires a
  // layer. A mismatch is reported before the target id is looked up.
  require(aimsAtSlot == movesSlot(track.param), "animation.track.param");
  // Stays null for a slot track, which skips the layer checks below.
  const StickerLayer* layer = aimsAtSlot ? nullptr : layerWithID(asset, track.target.id);
  require(aimsAtSlot ? asset.palette.slot(track.target.id) != nullptr : layer != nullptr, "animation.track.target");
  if (layer != nullptr) {
    const bool indexed = std::holds_alternative<StickerLayer::Indexed>(layer->content);
    // Indexed layers cannot have their position, rotation or scale animated, though their base
    // transform may still set these.
    require(!(indexed && movesGeometry(track.param)), "animation.track.param");
    require(track.param != StickerTrackParam::frame || frameCount(*layer) >= 2, "animation.track.frame");
  }
  require(!track.keyframes.empty() && track.keyframes.size() <= kMaxKeyframes, "animation.track.keys");
  // These parameters jump from value to value and have nothing in between, so their keys must use
  // hold.
  const bool stepped = track.param == StickerTrackParam::visible || track.param == StickerTrackParam::frame;
  double previous = 0;
  for (const StickerKeyframe& key : track.keyframes) {
    // Times may repeat but not go back: 0, 0.5, 0.5 passes and 0.5, 0.4 fails. A NaN time fails
    // the range test.
    require(within(key.t, 0, duration) && key.t >= previous, "animation.key.t");
    previous = key.t;
    require(!stepped || key.interp == StickerInterp::hold, "animation.key.interp");
    require(valueFits(track.param, key.value, layer), "animation.key.v");
  }
}

void validateAnimation(const StickerAsset& asset, const StickerAnimation& animation) {
  const double duration = animation.durationSeconds;
  // The duration is checked first because the poster time, the frame schedules and all key times
  // are measured against it.
  require(within(duration, 0.1, 12), "animation.duration");
  require(within(animation.posterTime, 0, duration), "animation.poster");
  require(animation.tracks.size() <= kMaxTracks, "animation.tracks");
  for (const StickerLayer& layer : asset.layers) {
    const auto* indexed = std::get_if<StickerLayer::Indexed>(&layer.content);
    if (indexed == nullptr) continue;
    // The holds of an indexed layer may add up to less than the duration but not to more. The
    // tolerance absorbs rounding: three holds of 0.1 add up to slightly more than 0.3 in doubles,
    // yet must fit a duration of 0.3.
    double holds = 0;
    for (const StickerIndexedFrame& frame : indexed->frames) holds += frame.holdSeconds;
    require(holds - duration <= kScheduleTolerance, "layer." + layer.id + ".schedule");
  }
  for (std::size_t i = 0; i < animation.tracks.size(); ++i) {
    const StickerTrack& track = animation.tracks[i];
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      const StickerTrack& other = animation.tracks[earlier];
      // A target may have several tracks, but only one for each parameter, so two tracks never
      // compete for the same value.
      require(!(other.target == track.target && other.param == track.param), "animation.track.duplicate");
    }
    validateTrack(asset, track, duration);
  }
}

}  // namespace

// The order matters: layers refer to palette slots, and animation tracks refer to both slots and
// layers, so each part is checked after those it depends on. Returns normally only if every check
// holds.
void StickerAsset::validate() const {
  require(validID(stickerID, kMaxStickerIDCharacters) && stickerID.find('#') == std::string::npos, "sticker.id");
  const StickerViewBox box = viewBox.standardized();
  for (const double value : {box.x, box.y, box.width, box.height}) require(std::isfinite(value), "sticker.viewBox");
  require(within(box.width, 0.001, 4096) && within(box.height, 0.001, 4096), "sticker.viewBox");
  require(std::fabs(box.x) <= kMaxCoordinate && std::fabs(box.y) <= kMaxCoordinate, "sticker.viewBox");
  validatePalette(palette);
  validateLayers(*this);
  if (animation) validateAnimation(*this, *animation);
  // Encoding comes last, when counts, paths and numbers are already bounded. An encoding that
  // yields nothing is reported as a geometry fault, and one that is too long as a size fault.
  const auto encoding = StickerContentHash::encode(*this);
  require(encoding.has_value(), "sticker.geometry");
  require(encoding->size() <= kMaxCanonicalBytes, "sticker.bytes");
}

}  // namespace lumivane
