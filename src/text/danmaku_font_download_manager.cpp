/*
 * Keeps the records of installed fonts in memory and in a JSON file under one root directory, and
 * turns a font id into a selection to draw with or a name to show. The constructor reads the
 * records back and, when the catalogue has entries, drops those it does not confirm. A font's file
 * is registered later, when selection() first needs it. Paths are built from a record after
 * isSoundRecord() has accepted it. An id that cannot be resolved falls back to the system heavy
 * font, and a change of registered fonts raises a revision that device selections carry.
 */
#include "text/danmaku_font_download_manager.h"

#include "model/sign/font_id.h"
#include "model/sign/label_text.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"
#include "platform/fonts/font_database.h"
#include "platform/fonts/font_registry.h"
#include "platform/log.h"
#include "platform/private_directory.h"
#include "text/danmaku_font_registration_owner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumivane {
namespace {

constexpr const char* kContext = "DanmakuFontDownloadManager";
constexpr QLatin1String kRootDirectoryName("DownloadedFonts");
constexpr QLatin1String kMetadataFileName("installed_fonts_v1.json");
constexpr QLatin1String kSystemHeavyLabel("System Heavy");

// displayName() puts the PostScript name directly after this label, so the trailing space is part
// of it.
constexpr LabelText kUnavailableLabel = QT_TRANSLATE_NOOP3("DanmakuFontDownloadManager", "Unavailable — ",
                                                           "A previously selected device font is no longer available");

}  // namespace

// `options` is taken by value, so a catalogue given in it can be moved out instead of copied. An
// option left unset falls back to the shared catalogue, the default directory or the shared
// registration owner.
DanmakuFontDownloadManager::DanmakuFontDownloadManager(Options options, QObject* parent)
    : ObservableObject(parent),
      catalog_(options.catalog ? std::move(*options.catalog) : DanmakuFontCatalog::shared()),
      rootDirectory_(options.rootDirectory ? *options.rootDirectory : defaultRootDirectory()),
      perFontLimit_(options.perFontLimit),
      totalStorageLimit_(options.totalStorageLimit),
      registrationOwner_(options.registrationOwner != nullptr ? options.registrationOwner
                                                              : &DanmakuFontRegistrationOwner::shared()) {
  // The directory has to exist first, because loadInstallations() may end by writing the records
  // back into it. Loading also reads catalog_ and rootDirectory_, so it can't run before both are
  // set.
  makePrivateDirectory(rootDirectory_);
  removeStaleTemporaryFiles(metadataPath());
  loadInstallations();
  // Registrations may happen on any thread; the revision changes on this one.
  connect(&FontRegistry::instance(), &FontRegistry::registeredFontsChanged, this,
          &DanmakuFontDownloadManager::noteFontsChanged, Qt::QueuedConnection);
}

DanmakuFontDownloadManager::DanmakuFontDownloadManager(QObject* parent)
    : DanmakuFontDownloadManager(Options{}, parent) {}

// Falls back to the temporary directory when the support path is not an existing directory; fonts
// kept there may be cleared by the system.
QString DanmakuFontDownloadManager::defaultRootDirectory() {
  const QString support = AppPaths::applicationSupportDirectory();
  const QString base = QFileInfo(support).isDir() ? support : QDir::tempPath();
  return base + QLatin1Char('/') + kRootDirectoryName;
}

QString DanmakuFontDownloadManager::metadataPath() const {
  return rootDirectory_ + QLatin1Char('/') + kMetadataFileName;
}

// Only joins the parts and checks nothing, so a caller must have the record accepted by
// isSoundRecord() before using the path.
QString DanmakuFontDownloadManager::fontFilePath(const DanmakuInstalledFont& record) const {
  return rootDirectory_ + QLatin1Char('/') + record.id + QLatin1Char('/') + record.fileName;
}

// The record file is user-writable data: its paths are trusted only when the identifier is
// the record's own member name and a plain directory name, and the file name is one
// digest-named component, so root/id/fileName can never point elsewhere.
bool DanmakuFontDownloadManager::isSoundRecord(const QString& memberName, const DanmakuInstalledFont& record) const {
  return record.id == memberName && DanmakuFontEntry::isValidId(record.id) &&
         DanmakuInstalledFont::isValidFileName(record.fileName);
}

// Compares names without reading the font file. The catalogue's digest is lower-cased first, so
// its letter case does not matter. When the catalogue moves to another digest for the same id, the
// old record stops matching.
bool DanmakuFontDownloadManager::matchesCatalogDigest(const DanmakuInstalledFont& record) const {
  const DanmakuFontEntry* entry = catalog_.entry(record.id);
  return entry != nullptr && DanmakuInstalledFont::digestOfFileName(record.fileName) == entry->sha256.toLower();
}

bool DanmakuFontDownloadManager::isValidInstallation(const QString& memberName,
                                                     const DanmakuInstalledFont& record) const {
  // The order matters: the disk is asked about the path only after the record's id and file name
  // have proved sound.
  return isSoundRecord(memberName, record) && matchesCatalogDigest(record) && QFileInfo(fontFilePath(record)).isFile();
}

bool DanmakuFontDownloadManager::liesInsideRoot(const QString& path) const {
  // Canonical paths have symbolic links resolved, so a link inside the root that leads elsewhere
  // is refused. A missing file gives an empty path and fails too. The added slash keeps a sibling
  // such as "DownloadedFonts2" from passing as the root.
  const QString root = QFileInfo(rootDirectory_).canonicalFilePath();
  const QString file = QFileInfo(path).canonicalFilePath();
  return !root.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

void DanmakuFontDownloadManager::loadInstallations() {
  QFile file(metadataPath());
  // With no readable file the manager starts with no installations and writes nothing.
  if (!file.open(QIODevice::ReadOnly)) return;
  std::optional<std::map<QString, DanmakuInstalledFont>> decoded = decodeInstalledFontRecords(file.readAll());
  if (!decoded) return;  // the file stays as it is
  std::map<QString, DanmakuInstalledFont>& stored = *decoded;

  // An empty catalogue means it failed to load: it can't vouch for any font, but it is no
  // reason to forget what the user installed either, so nothing is dropped or written.
  if (catalog_.isEmpty()) {
    // The digest cannot be compared without catalogue entries, so the names alone are checked
    // here. ensureRegistered() still refuses these fonts, as it needs a matching entry.
    for (auto& [name, record] : stored) {
      if (isSoundRecord(name, record)) installations_.emplace(name, std::move(record));
    }
    return;
  }
  for (auto& [name, record] : stored) {
    if (isValidInstallation(name, record)) installations_.emplace(name, std::move(record));
  }
  // Writing back takes the dropped records off the disk as well; font files they named are left
  // where they are.
  saveInstallations();
}

// Rewrites the whole record file from installations_, keyed by id, readable and writable by the
// owner alone.
void DanmakuFontDownloadManager::saveInstallations() const {
  Json root = Json::object();
  for (const auto& [id, record] : installations_) root[id.toStdString()] = record.toJson();
  QString error;
  if (!writeFileAtomically(metadataPath(), QByteArray::fromStdString(root.dump()),
                           QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error)) {
    // The previous records stay on disk and the installations stay in memory; the next change
    // tries again.
    qCWarning(lcResources) << "could not save the installed font records:" << error;
  }
}

// Unlike isValidInstallation(), this does not consult the catalogue, so a sound record whose file
// exists counts as installed even with an empty catalogue.
bool DanmakuFontDownloadManager::isInstalled(const QString& id) const {
  const auto it = installations_.find(id);
  return it != installations_.end() && isSoundRecord(id, it->second) && QFileInfo(fontFilePath(it->second)).isFile();
}

bool DanmakuFontDownloadManager::ensureRegistered(const DanmakuInstalledFont& record) {
  if (!isSoundRecord(record.id, record)) return false;
  const QString path = fontFilePath(record);
  // The file checks come before the look into registeredIDs_, so a font whose file has been
  // deleted since it was registered is no longer offered.
  if (!QFileInfo(path).isFile()) return false;
  // The owner checks the contents against the name; the name must be the catalogue's digest.
  if (!matchesCatalogDigest(record) || !liesInsideRoot(path)) return false;
  if (registeredIDs_.contains(record.id)) return true;
  // The id is remembered only after success, so a failed registration is tried again at the next
  // selection.
  if (!registrationOwner_->registerFile(path)) return false;
  registeredIDs_.insert(record.id);
  return true;
}

// Not const, because choosing a catalogue font may register its file on the way.
DanmakuFontSelection DanmakuFontDownloadManager::selection(const QString& fontId) {
  const DanmakuFontIdKind kind = classifyFontId(fontId);
  switch (kind.kind) {
    case DanmakuFontIdKind::Case::system:
      return DanmakuFontSelection::systemHeavy();
    case DanmakuFontIdKind::Case::device: {
      if (!FontDatabase::faceByPostScriptName(kind.value)) return DanmakuFontSelection::systemHeavy();
      DanmakuFontSelection device;
      device.fontId = fontId;
      device.postScriptName = kind.value;
      // The revision makes a device selection taken after noteFontsChanged() differ from one taken
      // before, even with the same font id.
      device.resolvedRevision = resolvedFontRevision_;
      return device;
    }
    case DanmakuFontIdKind::Case::catalog: {
      const DanmakuFontEntry* entry = catalog_.entry(fontId);
      const auto record = installations_.find(fontId);
      // ensureRegistered() stands last because it has a side effect: it runs only when both the
      // catalogue entry and the record exist.
      if (entry == nullptr || record == installations_.end() || !ensureRegistered(record->second)) {
        return DanmakuFontSelection::systemHeavy();
      }
      DanmakuFontSelection catalogFont;
      catalogFont.fontId = fontId;
      catalogFont.postScriptName = record->second.postScriptName;
      catalogFont.supportsVertical = entry->supportsVertical;
      catalogFont.recommendedVariant = entry->recommendedVariant;
      return catalogFont;
    }
  }
  return DanmakuFontSelection::systemHeavy();
}

QString DanmakuFontDownloadManager::displayName(const QString& fontId) const {
  const DanmakuFontIdKind kind = classifyFontId(fontId);
  switch (kind.kind) {
    case DanmakuFontIdKind::Case::system:
      return kSystemHeavyLabel;
    case DanmakuFontIdKind::Case::device:
      if (const auto face = FontDatabase::faceByPostScriptName(kind.value)) return face->postScriptName;
      return kUnavailableLabel.translated(kContext) + kind.value;
    case DanmakuFontIdKind::Case::catalog:
      // The font's own name needs both a catalogue entry and a file on disk; otherwise the label
      // names the font that selection() falls back to. Nothing is registered just to show a name.
      if (const DanmakuFontEntry* entry = catalog_.entry(fontId); entry != nullptr && isInstalled(fontId)) {
        return entry->displayName;
      }
      return kSystemHeavyLabel;
  }
  return kSystemHeavyLabel;
}

// The two signals must enclose the increment, so that observers can read the old state at the
// first and the new one at the second.
void DanmakuFontDownloadManager::noteFontsChanged() {
  emit willChange();
  ++resolvedFontRevision_;
  emit didChange();
}

}  // namespace lumivane
