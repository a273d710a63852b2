#pragma once

#include "model/json/raw_enum.h"
#include "platform/json.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

// A writing system a catalogue font covers.
enum class FontScript { latin, japanese, korean, simplifiedChinese, traditionalChinese };

template <>
struct RawEnumCases<FontScript> {
  using E = FontScript;
  static constexpr std::array cases = {
      std::pair{E::latin, "latin"},          std::pair{E::japanese, "ja"},           std::pair{E::korean, "kr"},
      std::pair{E::simplifiedChinese, "sc"}, std::pair{E::traditionalChinese, "tc"},
  };
};

// One downloadable font of the catalogue. Decoding requires every key below (unknown keys
// are ignored); the rules on the values are checked by `validate`, not by decoding.
struct FontEntry {
  // Largest font file the catalogue may offer; registration reads a font file into memory
  // whole to check its digest.
  static constexpr std::int64_t kMaxByteSize = 25'165'824;  // 24 MiB

  QString id;                       // "id"; also the installed font's directory name
  QString displayName;              // "displayName"
  std::vector<FontScript> scripts;  // "scripts"
  QString category;                 // "category": "sans-serif", "monospace", "display", "rounded" or "pixel"
  QString recommendedVariant;       // "recommendedVariant": the font's 'wght' axis value, as text
  QUrl fileURL;                     // "url": where the font file is downloaded from
  QString sha256;                   // "sha256": digest of the font file, 64 hex digits in either case
  std::int64_t byteSize = 0;        // "byteSize": size of the font file
  QString license;                  // "license"
  QString copyright;                // "copyright"
  QUrl licenseURL;                  // "licenseURL"
  QString previewAsset;             // "previewAsset": must equal `id`
  QString previewText;              // "previewText"
  bool supportsVertical = false;    // "supportsVertical": the face may set vertical text

  // Identifiers are lower-case ASCII letters, digits and hyphens, at least one of them, so
  // they are safe as directory names.
  static bool isValidId(const QString& id);

  // Every rule on the values, with `byteSizeLimit` as the largest allowed `byteSize`.
  bool validate(std::int64_t byteSizeLimit) const;

  // Throws DecodingError: a missing key, a wrong type, a URL that does not parse or an
  // unknown script.
  static FontEntry fromJson(const Json& json);
  Json toJson() const;

  friend bool operator==(const FontEntry&, const FontEntry&) = default;
};

// The downloadable fonts shipped with the application, read from the bundle resource
// "Fonts/fonts_v1.json". Loading is all or nothing: a file that fails any check gives the
// empty catalogue, so that one bad entry never offers a font the others were checked against.
struct FontCatalog {
  static constexpr std::int64_t kSchemaVersion = 1;

  // The JSON root object of the file; all three keys are required.
  struct Manifest {
    std::int64_t schemaVersion = 0;
    QString generatedAt;
    std::vector<FontEntry> fonts;

    static Manifest fromJson(const Json& json);  // throws DecodingError
    Json toJson() const;

    friend bool operator==(const Manifest&, const Manifest&) = default;
  };

  std::optional<QString> generatedAt;  // absent in the empty catalogue
  std::vector<FontEntry> fonts;        // file order

  // The bundle's catalogue, loaded on first use and kept for the life of the process.
  static const FontCatalog& shared();
  // Reads the bundle resource now; the empty catalogue when it is missing or fails a check.
  static FontCatalog loadBundled();
  // The catalogue held by a file's bytes; the empty catalogue when they fail any check.
  static FontCatalog decode(const QByteArray& data);
  // Parses without checking the rules; throws DecodingError, for any failure of the JSON
  // library too (malformed text, a number out of range).
  static Manifest decodeManifest(const QByteArray& data);
  // The catalogue-wide rules: at least one entry, unique identifiers, every entry valid.
  static bool validateFonts(const std::vector<FontEntry>& fonts);

  // The first entry with exactly this identifier, or null. Points into `fonts`.
  const FontEntry* entry(const QString& id) const;
  // True for the empty catalogue, which stands for every failure to load.
  bool isEmpty() const { return fonts.empty(); }

  friend bool operator==(const FontCatalog&, const FontCatalog&) = default;
};

}  // namespace lumivane
