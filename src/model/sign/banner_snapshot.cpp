/*
 * Compares sign snapshots and converts them to and from JSON. Reading starts from a default
 * snapshot and overwrites the fields whose keys are present, so what writing leaves out comes back
 * as its default. A decoding error in a field ends the whole read, except in the stage effect,
 * which is caught here.
 */
#include "model/sign/banner_snapshot.h"

#include "model/json/json_reading.h"

namespace lumivane {
namespace {

using namespace json_reading;

// The fallback stands in for a missing string only; an empty one that is present stays empty.
QString qstring(const std::optional<std::string>& s, const char* fallback) {
  return s ? QString::fromStdString(*s) : QString::fromUtf8(fallback);
}

template <class E>
E enumValue(const Json& object, const char* key, E fallback, std::string_view typeName) {
  // The fallback covers an absent key, not a bad value: an unknown raw value still throws from
  // decodeRawEnum.
  const Json* value = member(object, key);
  return value ? decodeRawEnum<E>(*value, typeName) : fallback;
}

// A stage effect this build cannot read (a newer version, a value beyond its rules) is
// dropped alone: losing the whole sign over it would also let the defaults overwrite the
// message and look at the next change.
std::optional<StageEffect> stageEffectOrNone(const Json& json) {
  try {
    return StageEffect::fromJson(json);
  } catch (const DecodingError&) {
    // Two handlers are needed because a malformed effect can fail either in this program's
    // decoding or inside the JSON library, with unrelated exception types.
    return std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

bool canonicallyEqual(const QString& a, const QString& b) {
  // Identical code units settle the common case without normalising. Otherwise both are
  // decomposed, so U+00E9 equals e followed by U+0301.
  if (a == b) return true;
  return a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

bool operator==(const BannerSnapshot& a, const BannerSnapshot& b) {
  // Written out by hand because QString's own comparison works on code units. A new field must be
  // added here too, or snapshots that differ only in it count as equal.
  return canonicallyEqual(a.message, b.message) && a.isPlaying == b.isPlaying && a.textPaint == b.textPaint &&
         a.colorMode == b.colorMode && a.playbackMode == b.playbackMode && a.scrollAxis == b.scrollAxis &&
         a.isMirrored == b.isMirrored && a.scrollSpeedMultiplier == b.scrollSpeedMultiplier &&
         a.textScale == b.textScale && a.ledPitch == b.ledPitch && canonicallyEqual(a.frameId, b.frameId) &&
         canonicallyEqual(a.ledFrameId, b.ledFrameId) && canonicallyEqual(a.fontId, b.fontId) &&
         a.overlayKind == b.overlayKind && a.overlayNumber == b.overlayNumber &&
         a.overlayShowsSeconds == b.overlayShowsSeconds && a.timer == b.timer && a.textEffect == b.textEffect &&
         a.stageEffect == b.stageEffect && a.templateOrigin == b.templateOrigin;
}

Json BannerSnapshot::toJson() const {
  Json json = Json::object();
  json["message"] = message.toStdString();
  json["isPlaying"] = isPlaying;
  // The key is absent rather than null when there is no paint, and fromJson then leaves the
  // optional empty.
  if (textPaint) json["textPaint"] = textPaint->toJson();
  json["colorMode"] = colorMode.rawValue();
  json["playbackMode"] = rawValueJson(playbackMode);
  json["scrollAxis"] = rawValueJson(scrollAxis);
  json["isMirrored"] = isMirrored;
  json["scrollSpeedMultiplier"] = scrollSpeedMultiplier;
  json["textScale"] = textScale;
  json["ledPitch"] = ledPitch;
  json["frameId"] = frameId.toStdString();
  json["ledFrameId"] = ledFrameId.toStdString();
  json["fontId"] = fontId.toStdString();
  json["overlayKind"] = rawValueJson(overlayKind);
  json["overlayNumber"] = overlayNumber;
  json["overlayShowsSeconds"] = overlayShowsSeconds;
  // Leaving out a default timer loses nothing, since fromJson starts from an equal one.
  if (!(timer == SignTimer{})) json["timer"] = timer.toJson();
  json["textEffect"] = rawValueJson(textEffect);
  if (stageEffect) json["stageEffect"] = stageEffect->toJson();
  if (templateOrigin) json["templateOrigin"] = templateOrigin->toJson();
  return json;
}

BannerSnapshot BannerSnapshot::fromJson(const Json& json) {
  // Checked before any key is looked up, so an array or a bare number is an error and not a sign
  // made of defaults.
  if (!json.is_object()) throw DecodingError::typeMismatch("banner expects an object");
  BannerSnapshot s;
  s.message = qstring(optionalString(json, "message"), "");
  s.isPlaying = optionalBool(json, "isPlaying").value_or(false);
  if (const Json* paint = member(json, "textPaint")) s.textPaint = TextPaint::fromJson(*paint);
  if (const Json* color = member(json, "colorMode")) s.colorMode = ColorMode::fromJson(*color);
  // The fallback is the field's own initial value, so the default for these enums is set in the
  // struct alone.
  s.playbackMode = enumValue(json, "playbackMode", s.playbackMode, "playback mode");
  s.scrollAxis = enumValue(json, "scrollAxis", s.scrollAxis, "scroll axis");
  s.isMirrored = optionalBool(json, "isMirrored").value_or(false);
  // These three number fallbacks repeat the initial values in the struct. Change both places
  // together, or a missing key will read differently from a new snapshot.
  s.scrollSpeedMultiplier = optionalNumber(json, "scrollSpeedMultiplier").value_or(3.0);
  s.textScale = optionalNumber(json, "textScale").value_or(2.0);
  s.ledPitch = optionalNumber(json, "ledPitch").value_or(10.0);
  s.frameId = qstring(optionalString(json, "frameId"), "none");
  s.ledFrameId = qstring(optionalString(json, "ledFrameId"), "none");
  s.fontId = qstring(optionalString(json, "fontId"), "system-heavy");
  if (const Json* kind = member(json, "overlayKind")) s.overlayKind = decodeDynamicOverlayKind(*kind);
  s.overlayNumber = optionalInteger(json, "overlayNumber").value_or(0);
  s.overlayShowsSeconds = optionalBool(json, "overlayShowsSeconds").value_or(false);
  if (const Json* timer = member(json, "timer")) s.timer = SignTimer::fromJson(*timer);
  s.textEffect = enumValue(json, "textEffect", s.textEffect, "text effect");
  // An effect that fails to decode gives the same result as no effect at all. A caller that must
  // tell them apart has to look at the JSON itself.
  if (const Json* effect = member(json, "stageEffect")) s.stageEffect = stageEffectOrNone(*effect);
  if (const Json* origin = member(json, "templateOrigin")) s.templateOrigin = WorkTemplateOrigin::fromJson(*origin);
  return s;
}

}  // namespace lumivane
