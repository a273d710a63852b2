/*
 * Converts a sign between the live board, the SavedSign value and JSON. fromBoard copies the
 * board's state and matches compares against the same sources, so the two must cover the same
 * fields, the identifier apart. Reading is strict for one sign and lenient for a list: fromJson
 * throws on a bad field, and decodeSavedSigns catches that, counts the element and goes on.
 * Writing is all or nothing: encodeSavedSigns gives the whole array or no value.
 */
#include "content/saved_sign.h"

#include "model/json/json_finite_numbers.h"
#include "model/json/json_identifier.h"
#include "model/json/json_reading.h"
#include "model/look/sign_look.h"
#include "model/sign/banner_snapshot.h"
#include "model/sign/label_text.h"
#include "model/sign/sign_model.h"
#include "platform/json_parse.h"

#include <cmath>

namespace lumivane {
namespace {

using namespace json_reading;

constexpr LabelText kMirrorLabel = QT_TRANSLATE_NOOP3("SavedSign", "Mirror", "Saved sign summary: mirrored text");

QString requiredString(const Json& object, const char* key) {
  return QString::fromStdString(requiredValue(optionalString(object, key), key));
}

// A number JSON text can spell but not hold (1e400 reads as infinity) is no stored value.
double requiredFiniteNumber(const Json& object, const char* key) {
  const double value = requiredValue(optionalNumber(object, key), key);
  if (!std::isfinite(value)) throw DecodingError::dataCorrupted(std::string("\"") + key + "\" is not finite");
  return value;
}

template <class E>
E requiredEnum(const Json& object, const char* key, std::string_view typeName) {
  return decodeRawEnum<E>(required(object, key), typeName);
}

}  // namespace

SavedSign SavedSign::fromBoard(const SignModel& model, const SignLook& look,
                               const std::optional<QString>& boardMessage) {
  // Default construction already draws a random identifier, so two calls on an unchanged board
  // give signs that differ under ==, though matches can hold for both.
  SavedSign sign;
  // An empty `boardMessage` still counts as given; the model's message is used only when the
  // optional holds nothing.
  sign.message = boardMessage.value_or(model.message());
  sign.materialStyle = look.materialStyle();
  sign.colorMode = model.colorMode();
  sign.textEffect = model.textEffect();
  sign.playbackMode = model.playbackMode();
  sign.scrollAxis = model.scrollAxis();
  sign.scrollSpeedMultiplier = model.scrollSpeedMultiplier();
  sign.textScale = model.textScale();
  sign.isMirrored = model.isMirrored();
  sign.fontId = model.fontId();
  sign.overlayKind = model.overlayKind();
  sign.overlayShowsSeconds = model.overlayShowsSeconds();
  sign.overlayNumber = model.overlayNumber();
  sign.countdownDuration = model.timer().countdownDuration;
  return sign;
}

// Numbers are compared exactly: a stored scale of 1.25 matches only while the model holds that
// same double. A model that adjusted a value on being set would therefore no longer match the sign
// it came from.
bool SavedSign::matches(const SignModel& model, const SignLook& look,
                        const std::optional<QString>& boardMessage) const {
  // The plain fields first: the texts are compared by canonical equivalence, which normalises
  // both sides when they differ, and a long list is searched on every change of the sign.
  return materialStyle == look.materialStyle() && colorMode == model.colorMode() && textEffect == model.textEffect() &&
         playbackMode == model.playbackMode() && scrollAxis == model.scrollAxis() &&
         scrollSpeedMultiplier == model.scrollSpeedMultiplier() && textScale == model.textScale() &&
         isMirrored == model.isMirrored() && overlayKind == model.overlayKind() &&
         overlayShowsSeconds == model.overlayShowsSeconds() && overlayNumber == model.overlayNumber() &&
         countdownDuration == model.timer().countdownDuration && canonicallyEqual(fontId, model.fontId()) &&
         canonicallyEqual(message, boardMessage.value_or(model.message()));
}

QString SavedSign::displayTitle() const {
  // Trimming serves the title alone; the stored message keeps its spaces. "  Hi " is titled "Hi",
  // and a message of spaces alone takes the overlay's label.
  const QString trimmed = message.trimmed();
  return trimmed.isEmpty() ? label(overlayKind) : trimmed;
}

QString SavedSign::summary() const {
  // The playback mode is added unconditionally, so the summary has at least one part. A mirrored
  // sign in a colour other than white, without effect or overlay, has three: mode, colour,
  // mirroring.
  QStringList parts{label(playbackMode)};
  if (colorMode != ColorMode::named(ColorMode::Kind::white)) parts << colorMode.shortName();
  if (textEffect != TextEffect::none) parts << label(textEffect);
  if (overlayKind != DynamicOverlayKind::none) parts << label(overlayKind);
  if (isMirrored) parts << kMirrorLabel.translated("SavedSign");
  return parts.join(QStringLiteral(" \u00B7 "));
}

Json SavedSign::toJson() const {
  Json json = Json::object();
  // QUuid prints its hex digits in lower case, so the upper-case stored form needs the explicit
  // conversion.
  json["id"] = id.toString(QUuid::WithoutBraces).toUpper().toStdString();
  json["message"] = message.toStdString();
  json["materialStyle"] = rawValueJson(materialStyle);
  json["colorMode"] = colorMode.toJson();
  json["textEffect"] = rawValueJson(textEffect);
  json["playbackMode"] = rawValueJson(playbackMode);
  json["scrollAxis"] = rawValueJson(scrollAxis);
  json["scrollSpeedMultiplier"] = scrollSpeedMultiplier;
  json["textScale"] = textScale;
  json["isMirrored"] = isMirrored;
  json["fontId"] = fontId.toStdString();
  json["overlayKind"] = rawValueJson(overlayKind);
  json["overlayShowsSeconds"] = overlayShowsSeconds;
  json["overlayNumber"] = overlayNumber;
  json["countdownDuration"] = countdownDuration;
  return json;
}

// Braced initialisers run in the order written, so with several bad keys the exception comes from
// the first in declaration order. A field added to the struct but not listed here would still
// compile and silently take its default, whatever the JSON holds.
SavedSign SavedSign::fromJson(const Json& json) {
  if (!json.is_object()) throw DecodingError::typeMismatch("saved sign expects an object");
  // Every field read in place, in declaration order: a default identifier would draw a random
  // number per sign only to be replaced.
  return SavedSign{
      .id = decodeStoredIdentifier(required(json, "id")),
      .message = requiredString(json, "message"),
      .materialStyle = requiredEnum<MaterialStyle>(json, "materialStyle", "LED material style"),
      .colorMode = ColorMode::fromJson(required(json, "colorMode")),
      .textEffect = requiredEnum<TextEffect>(json, "textEffect", "text effect"),
      .playbackMode = requiredEnum<PlaybackMode>(json, "playbackMode", "playback mode"),
      .scrollAxis = requiredEnum<ScrollAxis>(json, "scrollAxis", "scroll axis"),
      .scrollSpeedMultiplier = requiredFiniteNumber(json, "scrollSpeedMultiplier"),
      .textScale = requiredFiniteNumber(json, "textScale"),
      .isMirrored = requiredValue(optionalBool(json, "isMirrored"), "isMirrored"),
      .fontId = requiredString(json, "fontId"),
      .overlayKind = requiredEnum<DynamicOverlayKind>(json, "overlayKind", "overlay kind"),
      .overlayShowsSeconds = requiredValue(optionalBool(json, "overlayShowsSeconds"), "overlayShowsSeconds"),
      .overlayNumber = requiredValue(optionalInteger(json, "overlayNumber"), "overlayNumber"),
      .countdownDuration = requiredFiniteNumber(json, "countdownDuration"),
  };
}

// Unlike matches, this tells apart two signs with the same look but different identifiers. Because
// doubles are compared with ==, a sign holding NaN is not equal even to itself.
bool operator==(const SavedSign& a, const SavedSign& b) {
  return a.id == b.id && canonicallyEqual(a.message, b.message) && a.materialStyle == b.materialStyle &&
         a.colorMode == b.colorMode && a.textEffect == b.textEffect && a.playbackMode == b.playbackMode &&
         a.scrollAxis == b.scrollAxis && a.scrollSpeedMultiplier == b.scrollSpeedMultiplier &&
         a.textScale == b.textScale && a.isMirrored == b.isMirrored && canonicallyEqual(a.fontId, b.fontId) &&
         a.overlayKind == b.overlayKind && a.overlayShowsSeconds == b.overlayShowsSeconds &&
         a.overlayNumber == b.overlayNumber && a.countdownDuration == b.countdownDuration;
}

std::optional<QByteArray> encodeSavedSigns(const std::vector<SavedSign>& signs) {
  try {
    Json array = Json::array();
    for (const SavedSign& sign : signs) array.push_back(sign.toJson());
    // Has to come before dump, which writes infinity and NaN as null instead of throwing. One such
    // number in one sign holds back the whole list.
    if (!json_writing::holdsOnlyFiniteNumbers(array)) return std::nullopt;
    return QByteArray::fromStdString(array.dump());
  } catch (const Json::exception&) {
    return std::nullopt;  // text that is not valid UTF-8
  }
}

std::optional<DecodedSavedSigns> decodeSavedSigns(const QByteArray& bytes) {
  const Json json = parseJson(bytes);
  // An empty array passes and gives a value with no signs, which callers can tell from no value,
  // meaning the bytes were no list.
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  DecodedSavedSigns decoded;
  decoded.signs.reserve(json.size());
  for (const Json& element : json) {
    // The try sits inside the loop so that a failure costs one element. The sign is built before
    // push_back runs, so a throw from fromJson adds nothing: [good, bad, good] gives two signs and
    // `unreadable` 1.
    try {
      decoded.signs.push_back(SavedSign::fromJson(element));
    } catch (const DecodingError&) {
      ++decoded.unreadable;
    } catch (const Json::exception&) {
      ++decoded.unreadable;
    }
  }
  return decoded;
}

}  // namespace lumivane
