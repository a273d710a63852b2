/*
 * Reads the manifest of downloadable fonts, checks it and serves its entries by id. Bytes pass
 * through two stages: decodeManifest settles the structure and the types and throws DecodingError,
 * then decode applies the schema version and validateFonts, which calls FontEntry::validate on the
 * entries. decode turns a failure of either stage into the empty catalogue, so users of shared see
 * either the whole list or nothing. The toJson methods write the same keys that the fromJson
 * methods read, so the two sides have to change together.
 */
#include "model/catalogs/font_catalog.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"
#include "platform/bundle.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace lumivane {
namespace {

using namespace json_reading;

constexpr const char* kCategories[] = {"sans-serif", "monospace", "display", "rounded", "pixel"};
constexpr int kSha256HexDigits = 64;

// An empty string passes here; whether a field may be empty is decided later, by requiredURL or by
// validate.
QString requiredString(const Json& json, const char* key) {
  return QString::fromStdString(requiredValue(optionalString(json, key), key));
}

// A string that does not parse as a URL is a decoding error, like a wrong type.
QUrl requiredURL(const Json& json, const char* key) {
  const QString text = requiredString(json, key);
  // StrictMode refuses text that the default mode would repair, such as a URL with a bare space in
  // it.
  QUrl url(text, QUrl::StrictMode);
  if (text.isEmpty() || !url.isValid()) {
    throw DecodingError::dataCorrupted(std::string("\"") + key + "\" is not a valid URL");
  }
  return url;
}

// Writes the percent-encoded form, so that the text can be read back by the strict parse in
// requiredURL.
std::string urlString(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

// The host test matters because a URL can parse without one: "https:font.ttf" has the right scheme
// but names no server.
bool isSecureURL(const QUrl& url) {
  return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// A SHA-256 digest is 32 bytes, hence 64 hex digits. The explicit ranges admit ASCII only, where
// QChar::isDigit would also take digits of other scripts. The text is kept as written, so
// comparing it with a computed digest has to ignore case.
bool isSha256Hex(const QString& text) {
  if (text.size() != kSha256HexDigits) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  });
}

// The match is exact, so "Pixel" is not a known category.
bool isKnownCategory(const QString& category) {
  return std::any_of(std::begin(kCategories), std::end(kCategories),
                     [&](const char* known) { return category == QLatin1String(known); });
}

}  // namespace

bool FontEntry::isValidId(const QString& id) {
  // all_of is true for an empty range, so the empty id needs its own test.
  if (id.isEmpty()) return false;
  // Dots and slashes fall outside these ranges, so an id cannot be a relative path such as "../x".
  // "noto-sans" passes, "Noto-Sans" does not.
  return std::all_of(id.begin(), id.end(),
                     [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'; });
}

// The limit is inclusive: with kMaxByteSize a size of 25165824 passes and 25165825 fails, as do
// zero and negative sizes. recommendedVariant only has to be non-empty; it is not checked to be a
// number.
bool FontEntry::validate(std::int64_t byteSizeLimit) const {
  return isValidId(id) && !isBlank(displayName) && !scripts.empty() && isKnownCategory(category) &&
         !recommendedVariant.isEmpty() && isSecureURL(fileURL) && isSha256Hex(sha256) && byteSize > 0 &&
         byteSize <= byteSizeLimit && !isBlank(license) && !isBlank(copyright) && isSecureURL(licenseURL) &&
         previewAsset == id && !isBlank(previewText);
}

FontEntry FontEntry::fromJson(const Json& json) {
  FontEntry entry;
  entry.id = requiredString(json, "id");
  entry.displayName = requiredString(json, "displayName");
  const Json& scripts = required(json, "scripts");
  if (!scripts.is_array()) throw DecodingError::typeMismatch("\"scripts\" expects an array");
  // An unknown script throws and, through decode, costs the whole catalogue, so a new script needs
  // its enum case before a manifest uses it.
  for (const Json& script : scripts) entry.scripts.push_back(decodeRawEnum<FontScript>(script, "font script"));
  entry.category = requiredString(json, "category");
  entry.recommendedVariant = requiredString(json, "recommendedVariant");
  entry.fileURL = requiredURL(json, "url");
  entry.sha256 = requiredString(json, "sha256");
  entry.byteSize = requiredValue(optionalInteger(json, "byteSize"), "byteSize");
  entry.license = requiredString(json, "license");
  entry.copyright = requiredString(json, "copyright");
  entry.licenseURL = requiredURL(json, "licenseURL");
  entry.previewAsset = requiredString(json, "previewAsset");
  entry.previewText = requiredString(json, "previewText");
  entry.supportsVertical = requiredValue(optionalBool(json, "supportsVertical"), "supportsVertical");
  return entry;
}

Json FontEntry::toJson() const {
  Json scriptsJson = Json::array();
  for (FontScript script : scripts) scriptsJson.push_back(rawValueJson(script));
  // Each inner list is a pair that starts with a string, which makes the JSON library build an
  // object instead of an array.
  return Json{{"id", id.toStdString()},
              {"displayName", displayName.toStdString()},
              {"scripts", std::move(scriptsJson)},
              {"category", category.toStdString()},
              {"recommendedVariant", recommendedVariant.toStdString()},
              {"url", urlString(fileURL)},
              {"sha256", sha256.toStdString()},
              {"byteSize", byteSize},
              {"license", license.toStdString()},
              {"copyright", copyright.toStdString()},
              {"licenseURL", urlString(licenseURL)},
              {"previewAsset", previewAsset.toStdString()},
              {"previewText", previewText.toStdString()},
              {"supportsVertical", supportsVertical}};
}

FontCatalog::Manifest FontCatalog::Manifest::fromJson(const Json& json) {
  Manifest manifest;
  // Any integer is accepted here; decode does the comparison with kSchemaVersion.
  manifest.schemaVersion = requiredValue(optionalInteger(json, "schemaVersion"), "schemaVersion");
  manifest.generatedAt = requiredString(json, "generatedAt");
  const Json& fonts = required(json, "fonts");
  if (!fonts.is_array()) throw DecodingError::typeMismatch("\"fonts\" expects an array");
  for (const Json& font : fonts) manifest.fonts.push_back(FontEntry::fromJson(font));
  return manifest;
}

Json FontCatalog::Manifest::toJson() const {
  Json fontsJson = Json::array();
  for (const auto& font : fonts) fontsJson.push_back(font.toJson());
  return Json{
      {"schemaVersion", schemaVersion}, {"generatedAt", generatedAt.toStdString()}, {"fonts", std::move(fontsJson)}};
}

const FontCatalog& FontCatalog::shared() {
  static const FontCatalog catalog = loadBundled();
  return catalog;
}

FontCatalog FontCatalog::loadBundled() {
  const auto path = Bundle::resourcePath(QStringLiteral("fonts_v1"), QStringLiteral("json"), QStringLiteral("Fonts"));
  if (!path) return {};
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return decode(file.readAll());
}

// Library exceptions are translated because decode catches DecodingError alone; untranslated,
// malformed text would throw out of decode and shared.
FontCatalog::Manifest FontCatalog::decodeManifest(const QByteArray& data) {
  try {
    return Manifest::fromJson(Json::parse(data.constBegin(), data.constEnd()));
  } catch (const Json::exception& error) {
    // Not only syntax: a number beyond the double range fails the parse with out_of_range.
    throw DecodingError::dataCorrupted(std::string("font catalogue is not valid JSON: ") + error.what());
  }
}

FontCatalog FontCatalog::decode(const QByteArray& data) {
  Manifest manifest;
  try {
    manifest = decodeManifest(data);
  } catch (const DecodingError&) {
    return {};
  }
  if (manifest.schemaVersion != kSchemaVersion || manifest.generatedAt.isEmpty() || !validateFonts(manifest.fonts)) {
    return {};
  }
  // The font list is moved out of the local manifest, which is not used again.
  return {manifest.generatedAt, std::move(manifest.fonts)};
}

bool FontCatalog::validateFonts(const std::vector<FontEntry>& fonts) {
  if (fonts.empty()) return false;
  QSet<QString> ids;
  for (const auto& font : fonts) ids.insert(font.id);
  // Duplicates collapse in the set: ids a, b, a leave two members against three fonts, and the
  // list is refused.
  if (static_cast<std::size_t>(ids.size()) != fonts.size()) return false;
  return std::all_of(fonts.begin(), fonts.end(),
                     [](const FontEntry& font) { return font.validate(FontEntry::kMaxByteSize); });
}

// The pointer stays valid while this catalogue lives and its fonts vector is unchanged; one
// obtained through shared() therefore holds for the life of the process.
const FontEntry* FontCatalog::entry(const QString& id) const {
  for (const auto& font : fonts) {
    if (font.id == id) return &font;
  }
  return nullptr;
}

}  // namespace lumivane
