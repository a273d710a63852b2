#pragma once

#include "model/catalogs/font_catalog.h"
#include "platform/observable_object.h"
#include "text/font_selection.h"
#include "text/installed_font.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace lumivane {

class FontRegistrationOwner;

// The application's font manager: resolves font identifiers into selections, labels them,
// and keeps the records of installed catalogue fonts in
// <root>/installed_fonts_v1.json, each font's file at <root>/<id>/<sha256>.ttf. It only reads
// the records and files it finds there. One for the process, created at start-up. Main
// thread only.
class InstalledFonts : public ObservableObject {
  Q_OBJECT
 public:
  // The catalogue's own limit on one font file.
  static constexpr std::int64_t kDefaultPerFontLimit = FontEntry::kMaxByteSize;  // 24 MiB
  // Room for a handful of catalogue fonts in the user's data directory.
  static constexpr std::int64_t kDefaultTotalStorageLimit = 83'886'080;  // 80 MiB

  struct Options {
    std::optional<FontCatalog> catalog;    // FontCatalog::shared() when absent
    std::optional<QString> rootDirectory;  // defaultRootDirectory() when absent
    std::int64_t perFontLimit = kDefaultPerFontLimit;
    std::int64_t totalStorageLimit = kDefaultTotalStorageLimit;
    FontRegistrationOwner* registrationOwner = nullptr;  // the shared owner when null
  };

  // Reads the records, drops those that can't be used and writes the rest back; with an
  // empty catalogue (one that failed to load) the records are kept and the file untouched.
  explicit InstalledFonts(Options options, QObject* parent = nullptr);
  // The application's manager: the shared catalogue, the default root and limits.
  explicit InstalledFonts(QObject* parent = nullptr);

  // "DownloadedFonts" in the application's data directory, or in the temporary directory
  // when that can't be had.
  static QString defaultRootDirectory();

  // Published: willChange and didChange surround every change.
  const std::map<QString, InstalledFont>& installations() const { return installations_; }
  // The application puts no fonts in place itself: these two stay empty for the font list.
  const QSet<QString>& downloadingIDs() const { return downloadingIDs_; }
  const std::map<QString, QString>& errors() const { return errors_; }
  // Raised by one each time the registered fonts change; device selections carry it.
  std::int64_t resolvedFontRevision() const { return resolvedFontRevision_; }

  const FontCatalog& catalog() const { return catalog_; }
  const QString& rootDirectory() const { return rootDirectory_; }
  QString metadataPath() const;
  std::int64_t perFontLimit() const { return perFontLimit_; }
  std::int64_t totalStorageLimit() const { return totalStorageLimit_; }

  // Writes `installations` to the record file, replacing it whole; errors are ignored.
  void saveInstallations() const;

  // Whether a record exists for `id` and its font file is there.
  bool isInstalled(const QString& id) const;

  // Whether the record's font is registered for this process, registering it on first use.
  // The record must be sound (see the .cpp), its file's name must be the digest the
  // catalogue gives for it, and the file must lie inside the root directory.
  bool ensureRegistered(const InstalledFont& record);

  // The selection an identifier resolves to; the heavy system font whenever it can't be
  // resolved (unknown device face, catalogue font missing, not installed or refused).
  FontSelection selection(const QString& fontId);

  // The label of an identifier in the inspector and on the LAN remote. Never registers.
  QString displayName(const QString& fontId) const;

  // Follows a change of the registered fonts.
  void noteFontsChanged();

 private:
  QString fontFilePath(const InstalledFont& record) const;
  bool isSoundRecord(const QString& memberName, const InstalledFont& record) const;
  bool isValidInstallation(const QString& memberName, const InstalledFont& record) const;
  bool matchesCatalogDigest(const InstalledFont& record) const;
  bool liesInsideRoot(const QString& path) const;
  void loadInstallations();

  std::map<QString, InstalledFont> installations_;
  QSet<QString> downloadingIDs_;
  std::map<QString, QString> errors_;
  std::int64_t resolvedFontRevision_ = 0;
  FontCatalog catalog_;
  QString rootDirectory_;
  std::int64_t perFontLimit_;
  std::int64_t totalStorageLimit_;
  FontRegistrationOwner* registrationOwner_;
  QSet<QString> registeredIDs_;  // fonts this manager registered in this process
};

}  // namespace lumivane
