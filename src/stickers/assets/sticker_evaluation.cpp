/*
 * Works out how a sticker looks at one moment: the clock, loop mode and seed give one local time,
 * and the tracks are then sampled at it. Palette slots are evaluated before layers, because a
 * vector layer copies the paint and intensity already found for its slot. Tracks replace fields of
 * a layer's base transform, and only then is the affine built from the result. Where no track
 * gives a usable value, the asset's own value or a neutral 1 stands.
 */
#include "stickers/assets/sticker_evaluation.h"

#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_object_ref.h"

#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

using Param = StickerTrackParam;

// Returns the earliest match in track order, or null. The pointer leads into the span's storage,
// so it must not outlive the asset's tracks.
const StickerTrack* firstTrack(std::span<const StickerTrack> tracks, StickerTrackTarget::Kind kind,
                               const std::string& id, Param param) {
  for (const StickerTrack& track : tracks) {
    if (track.target.kind == kind && track.target.id == id && track.param == param) return &track;
  }
  return nullptr;
}

// Gives nothing both for a missing track and for a value that is not a number, so callers need
// only one fallback.
std::optional<double> numberAt(const StickerTrack* track, double localTime) {
  if (track == nullptr) return std::nullopt;
  const StickerTrackValue value = track->value(localTime);
  if (const auto* number = std::get_if<double>(&value.value)) return *number;
  return std::nullopt;
}

// u − ⌊u / period⌋ · period, computed exactly (fmod), so a huge clock time stays within the period.
double floorModulo(double u, double period) {
  const double r = std::fmod(u, period);
  // fmod keeps the sign of u, so a negative remainder moves up by one period: u = -0.5 with period
  // 2 gives 1.5. For a tiny negative remainder the sum rounds to the period itself, and 0 is
  // returned to stay below it.
  if (r < 0) return r + period < period ? r + period : 0;
  return r;
}

double localTimeOf(const StickerAnimation& animation, std::uint32_t seed, std::optional<double> motionTime,
                   SymbolMotionPolicy policy, double elapsed) {
  const double duration = animation.durationSeconds;
  if (animation.loopMode == StickerLoopMode::hold) return animation.posterTime;
  if (animation.loopMode == StickerLoopMode::once) {
    // A finite clock must be present even though the time comes from elapsed; here the clock only
    // decides whether the animation runs.
    if (!motionTime || policy == SymbolMotionPolicy::still || !std::isfinite(*motionTime)) return animation.posterTime;
    return std::isfinite(elapsed) ? std::min(std::max(elapsed, 0.0), duration) : animation.posterTime;
  }
  if (!motionTime || policy == SymbolMotionPolicy::still || !std::isfinite(*motionTime)) return animation.posterTime;
  // The seed adds a fraction of the duration, from 0 to just under 1: seed 2147483648 with
  // duration 4 adds 2 seconds.
  const double u = *motionTime + static_cast<double>(seed) / 4294967296.0 * duration;
  if (animation.loopMode == StickerLoopMode::loop) return floorModulo(u, duration);
  const double period = 2 * duration;
  // Time runs forward through the first half of the doubled period and back through the second:
  // with duration 2, u = 3 gives a local time of 1.
  const double g = floorModulo(u, period);
  return g <= duration ? g : period - g;
}

StickerPaint overridePaint(const ColorMode& mode) {
  if (mode.kind == ColorMode::Kind::rainbow) return StickerPaint::rainbow();
  const Float3 rgb = mode.rgb();
  return StickerPaint::solid({rgb[0], rgb[1], rgb[2], 1});
}

}  // namespace

StickerAffine StickerAffine::of(const StickerLayerTransform& t) {
  const double theta = t.rotation * std::numbers::pi / 180;
  StickerAffine m;
  m.a = std::cos(theta) * t.scaleX;
  m.b = std::sin(theta) * t.scaleX;
  m.c = -std::sin(theta) * t.scaleY;
  m.d = std::cos(theta) * t.scaleY;
  // The translation makes up for scaling and rotating about the origin instead of the anchor. With
  // a 90 degree rotation, unit scales, no move and anchor (10, 0), it is (10, -10), which brings
  // the anchor back to (10, 0).
  m.tx = t.tx + t.anchorX - (m.a * t.anchorX + m.c * t.anchorY);
  m.ty = t.ty + t.anchorY - (m.b * t.anchorX + m.d * t.anchorY);
  return m;
}

std::int64_t StickerEvaluation::frameIndex(const StickerLayer& layer, std::span<const StickerTrack> tracks,
                                           double localTime) {
  const auto* indexed = std::get_if<StickerLayer::Indexed>(&layer.content);
  const std::size_t count =
      indexed ? indexed->frames.size() : std::get<StickerLayer::Vector>(layer.content).frames.size();
  // count is unsigned, so count - 1 would wrap for a layer without frames; such a layer yields
  // index 0.
  const double last = count == 0 ? 0 : static_cast<double>(count - 1);
  const auto picked = numberAt(firstTrack(tracks, StickerTrackTarget::Kind::layer, layer.id, Param::frame), localTime);
  if (picked) {
    // Clamped as a double first, so NaN, infinities and huge values never reach the conversion.
    if (!(*picked >= 0)) return 0;
    return static_cast<std::int64_t>(std::trunc(std::min(*picked, last)));
  }
  if (!indexed) return 0;
  double elapsedHolds = 0;
  for (std::size_t i = 0; i < indexed->frames.size(); ++i) {
    elapsedHolds += indexed->frames[i].holdSeconds;
    // The strict comparison ends a frame exactly when its hold is used up: with holds 0.5 and 0.5,
    // time 0.5 gives frame 1. Past the sum of the holds the last frame stays.
    if (elapsedHolds > localTime) return static_cast<std::int64_t>(i);
  }
  return static_cast<std::int64_t>(last);
}

StickerEvaluation StickerEvaluation::evaluate(const StickerAsset& asset, const StickerObjectRef& ref,
                                              std::optional<double> motionTime, SymbolMotionPolicy policy,
                                              double elapsed) {
  using Kind = StickerTrackTarget::Kind;
  StickerEvaluation evaluation;
  std::span<const StickerTrack> tracks;
  if (asset.animation) {
    tracks = asset.animation->tracks;
    evaluation.localTime = localTimeOf(*asset.animation, ref.animationPhaseSeed, motionTime, policy, elapsed);
  }
  const double t = evaluation.localTime;

  for (const StickerPalette::Slot& slot : asset.palette.slotList) {
    StickerSlotEvaluation slotEvaluation{slot.id, slot.paint, 1};
    const auto override = ref.paletteOverrides.find(slot.id);
    // An override beats a palette track but counts only for a tintable slot; for another slot the
    // track still applies.
    if (slot.tintable && override != ref.paletteOverrides.end()) {
      slotEvaluation.paint = overridePaint(override->second);
    } else if (const auto* track = firstTrack(tracks, Kind::slot, slot.id, Param::palette)) {
      const StickerTrackValue value = track->value(t);
      if (const auto* paint = std::get_if<StickerPaint>(&value.value)) slotEvaluation.paint = *paint;
    }
    slotEvaluation.paletteIntensity =
        numberAt(firstTrack(tracks, Kind::slot, slot.id, Param::paletteIntensity), t).value_or(1);
    evaluation.slotList.push_back(std::move(slotEvaluation));
  }

  for (const StickerLayer& layer : asset.layers) {
    StickerLayerEvaluation layerEvaluation;
    layerEvaluation.layerID = layer.id;
    layerEvaluation.transform = layer.baseTransform;
    auto& transform = layerEvaluation.transform;
    // A track's number replaces the base value and is not added to it. The pointers lead into the
    // copy, so the asset stays unchanged, and the anchor keeps its base value.
    for (auto [param, field] :
         {std::pair{Param::tx, &transform.tx}, std::pair{Param::ty, &transform.ty},
          std::pair{Param::rotation, &transform.rotation}, std::pair{Param::scaleX, &transform.scaleX},
          std::pair{Param::scaleY, &transform.scaleY}}) {
      if (const auto number = numberAt(firstTrack(tracks, Kind::layer, layer.id, param), t)) *field = *number;
    }
    layerEvaluation.isVisible = layer.defaultVisibility;
    if (const auto* track = firstTrack(tracks, Kind::layer, layer.id, Param::visible)) {
      const StickerTrackValue value = track->value(t);
      if (const auto* flag = std::get_if<bool>(&value.value)) layerEvaluation.isVisible = *flag;
    }
    if (const auto* vector = std::get_if<StickerLayer::Vector>(&layer.content)) {
      // The evaluated slots were pushed in palette order, one per slot, so k indexes both lists.
      // If no slot matches, the three optional fields stay empty.
      for (std::size_t k = 0; k < asset.palette.slotList.size(); ++k) {
        if (asset.palette.slotList[k].id != vector->slot) continue;
        layerEvaluation.paletteSlotIndex = static_cast<std::int64_t>(k);
        layerEvaluation.paint = evaluation.slotList[k].paint;
        layerEvaluation.paletteIntensity = evaluation.slotList[k].paletteIntensity;
        break;
      }
    }
    layerEvaluation.affine = StickerAffine::of(transform);
    layerEvaluation.opacity = numberAt(firstTrack(tracks, Kind::layer, layer.id, Param::opacity), t).value_or(1);
    layerEvaluation.intensity = numberAt(firstTrack(tracks, Kind::layer, layer.id, Param::intensity), t).value_or(1);
    layerEvaluation.frameIndex = frameIndex(layer, tracks, t);
    evaluation.layers.push_back(std::move(layerEvaluation));
  }
  return evaluation;
}

}  // namespace lumivane
