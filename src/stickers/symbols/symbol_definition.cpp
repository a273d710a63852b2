/*
 * Converts symbols and the scene references to them to and from JSON, derives a content hash from
 * a symbol's geometry, and finds symbols in a catalog. Reading throws at the first member that
 * fails, so a caller never gets a half-filled definition. Path data stays text while it is read;
 * it is parsed for the canonical bytes, which SHA-256 turns into the hash, so an unreadable path
 * shows up there as a missing hash. Lookup with a hash recomputes it for the candidates and then
 * falls back to the id.
 */
#include "stickers/symbols/symbol_definition.h"

#include "model/json/json_reading.h"
#include "platform/sha256.h"
#include "stickers/canonical_writer.h"
#include "stickers/definition_fields.h"
#include "stickers/symbols/symbol_path.h"

#include <algorithm>

namespace lumivane {
namespace {

StickerViewBox viewBoxFromJson(const Json& json) {
  std::optional<StickerViewBox> box = StickerViewBox::fromJsonMember(json);
  if (!box) throw DecodingError::dataCorrupted("viewBox must be [x,y,w,h]");
  return *box;
}

std::vector<SymbolDefinitionPath> pathsFromJson(const Json& json) {
  std::vector<SymbolDefinitionPath> paths;
  const Json* list = json_reading::member(json, "paths");
  if (list == nullptr) return paths;
  if (!list->is_array()) throw DecodingError::typeMismatch("\"paths\" expects an array");
  for (const Json& object : *list) {
    if (!object.is_object()) throw DecodingError::typeMismatch("a path expects an object");
    // Values under unknown keys are checked too, so {"d":"M0 0","note":1} is refused and the get
    // calls below meet only strings.
    for (const auto& [key, value] : object.items()) {
      if (!value.is_string()) throw DecodingError::typeMismatch("a path expects string values");
    }
    SymbolDefinitionPath path;
    if (const auto d = object.find("d"); d != object.end()) path.d = d->get<std::string>();
    const auto rule = object.find("rule");
    // The match is exact: "evenodd" reads as winding.
    const bool evenOdd = rule != object.end() && rule->get<std::string>() == "evenOdd";
    path.rule = evenOdd ? SymbolDefinitionPath::Rule::evenOdd : SymbolDefinitionPath::Rule::winding;
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace

SymbolDefinition SymbolDefinition::fromJson(const Json& json) {
  using namespace json_reading;
  SymbolDefinition definition;
  // With several bad members, the order of these reads decides which error the caller sees.
  definition.publishedAt = definition_fields::readPublishedAt(json);
  definition.id = requiredValue(optionalString(json, "id"), "id");
  definition.category = decodeRawEnum<SymbolCategory>(required(json, "category"), "category");
  definition.viewBox = viewBoxFromJson(json);
  definition.paths = pathsFromJson(json);
  auto motions = definition_fields::readMotions(json);
  definition.supportedMotions = std::move(motions.supported);
  definition.defaultMotion = motions.defaultMotion;
  if (const auto tint = optionalString(json, "tint")) {
    if (const auto mode = ColorMode::fromRawValue(*tint)) definition.defaultColorMode = *mode;
  }
  definition.opticalInsets = definition_fields::readOpticalInsets(json);
  return definition;
}

Json SymbolDefinition::toJson() const {
  Json json = Json::object();
  if (publishedAt) json["publishedAt"] = *publishedAt;
  json["id"] = id;
  json["category"] = rawValueJson(category);
  // Extents are normalized on writing, not on reading: a box read as [10,0,-4,8] is written as
  // [6,0,4,8]. Its content hash stays the same, since the encoding standardizes too.
  const StickerViewBox box = viewBox.standardized();
  json["viewBox"] = Json::array({box.x, box.y, box.width, box.height});
  Json pathList = Json::array();
  for (const SymbolDefinitionPath& path : paths) pathList.push_back({{"d", path.d}, {"rule", rawValueJson(path.rule)}});
  json["paths"] = std::move(pathList);
  definition_fields::writeMotions(json, supportedMotions, defaultMotion);
  json["tint"] = defaultColorMode.rawValue();
  definition_fields::writeOpticalInsets(json, opticalInsets);
  return json;
}

std::optional<std::vector<std::uint8_t>> SymbolDefinition::canonicalEncoding() const {
  CanonicalWriter out;
  try {
    // These bytes are the hash's input. Changing their order, widths or values changes the
    // computed hashes, and references that stored an old one then resolve by id alone.
    for (const char c : std::string_view("LSBA")) out.u8(static_cast<std::uint8_t>(c));
    out.u8(1);
    const StickerViewBox box = viewBox.standardized();
    for (const double value : {box.x, box.y, box.width, box.height}) out.f64(value);
    out.count<std::uint32_t>(paths.size());
    for (const SymbolDefinitionPath& path : paths) {
      const auto parsed = SymbolPath::fromSVGPathData(path.d);
      if (!parsed) return std::nullopt;
      // Written as fixed numbers rather than the enum's own values, so reordering the enum leaves
      // existing hashes alone.
      out.u8(path.rule == SymbolDefinitionPath::Rule::winding ? 1 : 2);
      // The count marks where a path ends, so moving an op from one path to the next gives
      // different bytes.
      out.count<std::uint32_t>(parsed->ops.size());
      for (const SymbolPath::Op& op : parsed->ops) out.op(op);
    }
  } catch (const CanonicalOverflow&) {
    return std::nullopt;
  }
  // A member of a local is not moved implicitly; without the move the whole buffer would be
  // copied.
  return std::move(out.bytes);
}

std::optional<std::string> SymbolDefinition::contentHash() const {
  const auto bytes = canonicalEncoding();
  if (!bytes) return std::nullopt;
  return sha256HexDigest(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size()))).toStdString();
}

SymbolMotion SymbolDefinition::effectiveMotion(SymbolMotion requested) const {
  if (requested == SymbolMotion::none) return requested;
  if (std::find(supportedMotions.begin(), supportedMotions.end(), requested) != supportedMotions.end())
    return requested;
  return defaultMotion;
}

// The pointer refers into the symbols vector and dangles once that vector reallocates or is
// destroyed.
const SymbolDefinition* SymbolCatalog::definition(std::string_view id) const {
  for (const SymbolDefinition& symbol : symbols) {
    if (symbol.id == id) return &symbol;
  }
  return nullptr;
}

const SymbolDefinition* SymbolCatalog::definition(std::string_view id,
                                                  const std::optional<std::string>& contentHash) const {
  if (contentHash) {
    for (const SymbolDefinition& symbol : symbols) {
      // Testing the id first avoids hashing unrelated symbols. A symbol without a hash cannot
      // match here, because an empty optional never equals a filled one.
      if (symbol.id == id && symbol.contentHash() == contentHash) return &symbol;
    }
  }
  return definition(id);
}

SymbolObjectRef SymbolObjectRef::fromJson(const Json& json) {
  using namespace json_reading;
  SymbolObjectRef ref;
  ref.symbolID = requiredValue(optionalString(json, "symbolID"), "symbolID");
  ref.motion = decodeRawEnum<SymbolMotion>(required(json, "motion"), "motion");
  ref.motionPhaseSeed = requiredValue(optionalIntegerOf<std::uint32_t>(json, "motionPhaseSeed"), "motionPhaseSeed");
  ref.contentHash = optionalString(json, "contentHash");
  return ref;
}

Json SymbolObjectRef::toJson() const {
  Json json{{"symbolID", symbolID}, {"motion", rawValueJson(motion)}, {"motionPhaseSeed", motionPhaseSeed}};
  if (contentHash) json["contentHash"] = *contentHash;
  return json;
}

}  // namespace lumivane
