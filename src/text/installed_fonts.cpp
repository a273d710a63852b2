/*
 * Keeps the records of installed catalogue fonts, registers their files on demand, and turns font
 * identifiers into selections and display names. Construction prepares the directory, loads the
 * records and then follows the font registry. After that, selection() finds a record and
 * ensureRegistered() checks and registers its file, remembering the identifier so that
 * registration happens once. A font that fails a step gives way to the system heavy one. Registry
 * changes raise a revision that is stored in device font selections.
 */
#include "text/installed_fonts.h"

#include "model/sign/font_id.h"
#include "model/sign/label_text.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"
#include "platform/fonts/font_database.h"
#include "platform/fonts/font_registry.h"
#include "platform/log.h"
#include "platform/private_directory.h"
#include "text/font_registration_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumivane {
namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP3 below, as the label is looked up
// under this name.
constexpr const char* kContext = "InstalledFonts";
constexpr QLatin1String kRootDirectoryName("DownloadedFonts");
constexpr QLatin1String kMetadataFileName("installed_fonts_v1.json");
constexpr QLatin1String kSystemHeavyLabel("System Heavy");

constexpr LabelText kUnavailableLabel =
    QT_TRANSLATE_NOOP3("InstalledFonts", "Unavailable — ", "A previously selected device font is no longer available");

}  // namespace

// A registration owner given in the options is held by pointer, not owned, so it has to outlive
// this object; without one the shared owner is used.
InstalledFonts::InstalledFonts(Options options, QObject* parent)
    : ObservableObject(parent),
      catalog_(options.catalog ? std::move(*options.catalog) : FontCatalog::shared()),
      rootDirectory_(options.rootDirectory ? *options.rootDirectory : defaultRootDirectory()),
      perFontLimit_(options.perFontLimit),
      totalStorageLimit_(options.totalStorageLimit),
      registrationOwner_(options.registrationOwner != nullptr ? options.registrationOwner
                                                              : &FontRegistrationOwner::shared()) {
  // The directory comes first because the record file lies in it, and loading may already write
  // that file back.
  makePrivateDirectory(rootDirectory_);
  removeStaleTemporaryFiles(metadataPath());
  loadInstallations();
  // Registrations may happen on any thread; the revision changes on this one.
  connect(&FontRegistry::instance(), &FontRegistry::registeredFontsChanged, this, &InstalledFonts::noteFontsChanged,
          Qt::QueuedConnection);
}

InstalledFonts::InstalledFonts(QObject* parent) : InstalledFonts(Options{}, parent) {}

QString InstalledFonts::defaultRootDirectory() {
  const QString support = AppPaths::applicationSupportDirectory();
  // Falls back to the temporary directory when the support directory does not exist.
  const QString base = QFileInfo(support).isDir() ? support : QDir::tempPath();
  return base + QLatin1Char('/') + kRootDirectoryName;
}

QString InstalledFonts::metadataPath() const { return rootDirectory_ + QLatin1Char('/') + kMetadataFileName; }

QString InstalledFonts::fontFilePath(const InstalledFont& record) const {
  return rootDirectory_ + QLatin1Char('/') + record.id + QLatin1Char('/') + record.fileName;
}

// The record file is user-writable data: its paths are trusted only when the identifier is
// the record's own member name and a plain directory name, and the file name is one
// digest-named component, so root/id/fileName can never point elsewhere.
bool InstalledFonts::isSoundRecord(const QString& memberName, const InstalledFont& record) const {
  return record.id == memberName && FontEntry::isValidId(record.id) && InstalledFont::isValidFileName(record.fileName);
}

bool InstalledFonts::matchesCatalogDigest(const InstalledFont& record) const {
  const FontEntry* entry = catalog_.entry(record.id);
  // Both digests are lower-cased, so the case of the file name or of the catalogue entry does not
  // matter. A font the catalogue lacks never matches.
  return entry != nullptr && InstalledFont::digestOfFileName(record.fileName) == entry->sha256.toLower();
}

bool InstalledFonts::isValidInstallation(const QString& memberName, const InstalledFont& record) const {
  // Soundness is tested first, so the path is built only from an identifier and file name already
  // checked.
  return isSoundRecord(memberName, record) && matchesCatalogDigest(record) && QFileInfo(fontFilePath(record)).isFile();
}

// Canonical paths have symbolic links resolved, so a font directory linked to somewhere else is
// refused. They are empty for paths that do not exist, which also gives false. The added slash
// keeps a sibling such as "DownloadedFonts2" from passing as the root.
bool InstalledFonts::liesInsideRoot(const QString& path) const {
  const QString root = QFileInfo(rootDirectory_).canonicalFilePath();
  const QString file = QFileInfo(path).canonicalFilePath();
  return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

void InstalledFonts::loadInstallations() {
  QFile file(metadataPath());
  // Without a readable record file the object starts with no installations.
  if (!file.open(QIODevice::ReadOnly)) return;
  std::optional<std::map<QString, InstalledFont>> decoded = decodeInstalledFontRecords(file.readAll());
  if (!decoded) return;  // the file stays as it is
  std::map<QString, InstalledFont>& stored = *decoded;

  // An empty catalogue means it failed to load: it can't vouch for any font, but it is no
  // reason to forget what the user installed either, so nothing is dropped or written.
  if (catalog_.isEmpty()) {
    for (auto& [name, record] : stored) {
      // Records kept this way are still not registered: ensureRegistered asks for a catalogue
      // digest, which an empty catalogue cannot give.
      if (isSoundRecord(name, record)) installations_.emplace(name, std::move(record));
    }
    return;
  }
  for (auto& [name, record] : stored) {
    if (isValidInstallation(name, record)) installations_.emplace(name, std::move(record));
  }
  // Written back even when nothing was dropped; records that failed the check disappear from the
  // file here.
  saveInstallations();
}

void InstalledFonts::saveInstallations() const {
  Json root = Json::object();
  // Each record is stored under its identifier, the agreement isSoundRecord demands when the file
  // is read again.
  for (const auto& [id, record] : installations_) root[id.toStdString()] = record.toJson();
  QString error;
  if (!writeFileAtomically(metadataPath(), QByteArray::fromStdString(root.dump()),
                           QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error)) {
    // The previous records stay on disk and the installations stay in memory; the next change
    // tries again.
    qCWarning(lcResources) << "could not save the installed font records:" << error;
  }
}

bool InstalledFonts::isInstalled(const QString& id) const {
  const auto it = installations_.find(id);
  // Looks at the disk on each call, so a font file deleted since loading is noticed. Neither the
  // catalogue digest nor registration is considered.
  return it != installations_.end() && isSoundRecord(id, it->second) && QFileInfo(fontFilePath(it->second)).isFile();
}

bool InstalledFonts::ensureRegistered(const InstalledFont& record) {
  if (!isSoundRecord(record.id, record)) return false;
  const QString path = fontFilePath(record);
  if (!QFileInfo(path).isFile()) return false;
  // The owner checks the contents against the name; the name must be the catalogue's digest.
  if (!matchesCatalogDigest(record) || !liesInsideRoot(path)) return false;
  // Comes after the file checks on purpose: a font registered earlier is still refused once its
  // file is gone or leads outside the root.
  if (registeredIDs_.contains(record.id)) return true;
  // A failure is not remembered, so the next call tries again.
  if (!registrationOwner_->registerFile(path)) return false;
  registeredIDs_.insert(record.id);
  return true;
}

FontSelection InstalledFonts::selection(const QString& fontId) {
  const FontIdKind kind = classifyFontId(fontId);
  switch (kind.kind) {
    case FontIdKind::Case::system:
      return FontSelection::systemHeavy();
    case FontIdKind::Case::device: {
      // Device fonts can come and go, so the face is looked up on each call and a missing one
      // gives the system heavy font.
      if (!FontDatabase::faceByPostScriptName(kind.value)) return FontSelection::systemHeavy();
      FontSelection device;
      device.fontId = fontId;
      device.postScriptName = kind.value;
      // Ties the selection to the font changes counted when its name was resolved; see
      // noteFontsChanged.
      device.resolvedRevision = resolvedFontRevision_;
      return device;
    }
    case FontIdKind::Case::catalog: {
      const FontEntry* entry = catalog_.entry(fontId);
      const auto record = installations_.find(fontId);
      // The order matters: the record is used only once it is known to exist, and registering, the
      // costly step, comes last.
      if (entry == nullptr || record == installations_.end() || !ensureRegistered(record->second)) {
        return FontSelection::systemHeavy();
      }
      FontSelection catalogFont;
      catalogFont.fontId = fontId;
      catalogFont.postScriptName = record->second.postScriptName;
      catalogFont.supportsVertical = entry->supportsVertical;
      catalogFont.recommendedVariant = entry->recommendedVariant;
      return catalogFont;
    }
  }
  // Reached only if the kind is none of the listed cases.
  return FontSelection::systemHeavy();
}

QString InstalledFonts::displayName(const QString& fontId) const {
  const FontIdKind kind = classifyFontId(fontId);
  switch (kind.kind) {
    case FontIdKind::Case::system:
      return kSystemHeavyLabel;
    case FontIdKind::Case::device:
      if (const auto face = FontDatabase::faceByPostScriptName(kind.value)) return face->postScriptName;
      // The PostScript name is added untranslated, so the user can tell which font is missing:
      // "Unavailable — " followed by the name.
      return kUnavailableLabel.translated(kContext) + kind.value;
    case FontIdKind::Case::catalog:
      // Asks isInstalled rather than ensureRegistered, so showing a name registers nothing.
      if (const FontEntry* entry = catalog_.entry(fontId); entry != nullptr && isInstalled(fontId)) {
        return entry->displayName;
      }
      return kSystemHeavyLabel;
  }
  return kSystemHeavyLabel;
}

// Runs through the queued connection on this object's thread, so the counter needs no lock. The
// increment stays between the two signals so that observers hear of the change before and after
// it.
void InstalledFonts::noteFontsChanged() {
  emit willChange();
  ++resolvedFontRevision_;
  emit didChange();
}

}  // namespace lumivane
