/*
 * Moves a running AppDir into the applications folder and hands over to the installed copy. A
 * prompt, shown at launch or from the menu, queues performMove, which settles what to do about an
 * existing destination and then calls installCopy. That gathers its inputs on the calling thread,
 * runs transfer on a pool thread and posts the result back, where finishInstall launches the new
 * copy and clears away the old ones. Errors travel as exception_ptr to a single failure alert.
 * Nothing old is trashed until the installed copy is known to run.
 */
#include "app/application_mover.h"

#include "app/application_mover_alerts.h"
#include "app/move_error.h"
#include "app/version_order.h"
#include "platform/defaults.h"
#include "platform/desktop/file_manager_reveal.h"
#include "platform/install/app_dir.h"
#include "platform/install/copy_check.h"
#include "platform/install/launcher_entry.h"
#include "platform/log.h"
#include "platform/test_run_detection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUuid>

namespace lumivane {
namespace {

// The translation context is spelled out because the mover is no QObject and has no tr() of its
// own; the string has to stay equal to the context in the translation files.
QString text(const char* source, const char* comment = nullptr) {
  return QCoreApplication::translate("lumivane::ApplicationMover", source, comment);
}

// The path with its links resolved; paths that do not exist are only made absolute and clean.
QString resolvedPath(const QString& path) {
  // canonicalFilePath() is empty for a path that does not exist, as a destination before its first
  // install, hence the fallback.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

// Empty parts are dropped, so "/opt" and "/opt/" both give the single component "opt" and compare
// equal.
QStringList componentsOf(const QString& path) { return resolvedPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts); }

// Matches a whole component exactly; a folder whose name merely contains the marker does not
// count.
bool isTranslocated(const QString& path) {
  return componentsOf(path).contains(QLatin1String(ApplicationMover::kTranslocationMarker));
}

// Rethrows to recover the type. The pointer must not be null; performMove checks for that before
// it reports.
QString describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const MoveError& move) {
    return move.description();
  } catch (const std::exception& other) {
    return QString::fromUtf8(other.what());
  } catch (...) {
    return QStringLiteral("Unknown error.");
  }
}

}  // namespace

// What the file work needs, copied so that the worker touches nothing of the mover.
struct ApplicationMover::Transfer {
  // Shared with the mover, so the file system object stays alive while the worker uses it.
  std::shared_ptr<MoveFileSystem> fileSystem;
  std::function<void(const QString&, const QString&)> signatureValidator;
  std::function<void(const QString&)> quarantineStripper;
  std::function<std::optional<QString>(const QString&)> bundleIdentifierOf;
  std::function<std::optional<QString>(const QString&)> bundleVersionOf;
  QString source;
  QString temporary;
  QString destination;
  // Empty when the running AppDir gives no identifier; a missing version, by contrast, ends the
  // installation before a Transfer is used.
  QString sourceIdentifier;
  QString sourceVersion;
};

// Fills each replaceable operation with its real implementation. `defaults` stays null, so the
// launch offer is off until a store is set.
ApplicationMover::ApplicationMover() : context_(std::make_unique<QObject>()) {
  bundlePathProvider = [] { return AppDir::containing(QCoreApplication::applicationFilePath()); };
  fileSystem = std::make_shared<DefaultMoveFileSystem>();
  launcher = std::make_shared<DefaultAppLauncher>();
  signatureValidator = validateCopy;
  bundleIdentifierOf = AppDir::identifierOf;
  bundleVersionOf = AppDir::versionOf;
  quarantineStripper = [](const QString&) {};
  launcherEntryInstaller = [](const QString& bundle) {
    QString error;
    if (!installLauncherEntry(bundle, &error)) qCWarning(lcApp) << "no applications menu entry:" << error;
  };
  isRunningUnitTests = isTestRun;
  folders = standardFolders;
  askMovePrompt = askMovePromptAlert;
  confirmReplace = confirmReplaceAlert;
  showMoveFailure = showMoveFailureAlert;
  reveal = revealInFileManager;
  quitApplication = [] { QCoreApplication::quit(); };
}

ApplicationMover::~ApplicationMover() = default;

// Built on the first call, and context_ then belongs to the calling thread. That call must come
// from the main thread, or the queued move would run elsewhere.
ApplicationMover& ApplicationMover::shared() {
  static ApplicationMover mover;
  return mover;
}

ApplicationMover::Folders ApplicationMover::standardFolders() {
  return {.system = QStringLiteral("/opt"), .user = QDir::homePath() + QStringLiteral("/Applications")};
}

// A folder counts as inside itself. With folder "/opt", "/opt/Lumivane.AppDir" matches on its
// first component, while "/optional/x" does not, though the plain text begins alike.
bool ApplicationMover::isInside(const QString& bundle, const QString& folder) {
  const QStringList inner = componentsOf(bundle);
  const QStringList outer = componentsOf(folder);
  return inner.size() >= outer.size() && inner.mid(0, outer.size()) == outer;
}

ApplicationMover::Location ApplicationMover::location(const QString& bundle, const Folders& folders) {
  if (isTranslocated(bundle)) return Location::translocated;
  // The empty checks matter: an empty path would resolve to the working directory and could match
  // by accident.
  if (!folders.system.isEmpty() && isInside(bundle, folders.system)) return Location::systemApplications;
  if (!folders.user.isEmpty() && isInside(bundle, folders.user)) return Location::userApplications;
  return Location::elsewhere;
}

bool ApplicationMover::canMove() const {
  const auto bundle = bundlePathProvider();
  if (!bundle) return false;
  const Location where = location(*bundle, folders());
  return where == Location::elsewhere || where == Location::translocated;
}

// The location is looked up again at each call, so an application that has been moved gets no
// further offer, whatever the stored key says.
void ApplicationMover::offerMoveIfNeeded() {
  if (isRunningUnitTests() || defaults == nullptr) return;
  if (!canMove() || defaults->boolean(QLatin1String(kPromptSuppressedKey)).value_or(false)) return;
  presentMovePrompt();
}

// The key is removed before the prompt, so "Not Now" in this prompt can store it afresh.
void ApplicationMover::moveFromMenu() {
  if (defaults != nullptr) defaults->remove(QLatin1String(kPromptSuppressedKey));
  presentMovePrompt();
}

// The text names folders().user, whereas the move itself asks fileSystem->applicationsDirectory();
// replacing one of them means keeping the other in step.
void ApplicationMover::presentMovePrompt() {
  const PromptChoice choice = askMovePrompt(
      text("Move Lumivane to the Applications folder?", "Alert title when the app runs outside Applications"),
      text("Moving Lumivane into %1 gives it a permanent home and an entry in your applications menu.",
           "Alert body explaining what moving to Applications gives; %1 is the folder")
          .arg(shownPath(folders().user)));
  switch (choice) {
    // context_ is the receiver, so a queued move is dropped if the mover is destroyed first.
    case PromptChoice::moveAndRelaunch:
      // The prompt returns first; the move runs from the event loop.
      QMetaObject::invokeMethod(
          context_.get(), [this] { performMove(); }, Qt::QueuedConnection);
      return;
    case PromptChoice::showInFolder:
      if (const auto bundle = bundlePathProvider()) reveal(*bundle);
      return;
    case PromptChoice::notNow:
      if (defaults != nullptr) defaults->set(QLatin1String(kPromptSuppressedKey), true);
      return;
  }
}

void ApplicationMover::performMove(std::function<void()> finished) {
  // Each way out of this method calls `end` once, either here or in the callback given to
  // installCopy.
  const auto end = [finished = std::move(finished)] {
    if (finished) finished();
  };
  std::optional<QString> destination;
  try {
    destination = QDir(fileSystem->applicationsDirectory()).filePath(QLatin1String(kDestinationName));
  } catch (const std::exception&) {
    // The installation finds the folder missing again and reports it.
  }
  if (destination && fileSystem->fileExists(*destination)) {
    const auto bundle = bundlePathProvider();
    const QString own = bundle ? bundleIdentifierOf(*bundle).value_or(QString()) : QString();
    const auto installed = bundleIdentifierOf(*destination);
    const QString folder = shownPath(QFileInfo(*destination).absolutePath());
    std::optional<QString> question;
    // Three cases: our own identifier or the store edition's leads to a question; another
    // identifier, or none, leaves `question` empty and is refused as a conflict without touching
    // what is there.
    if (installed && *installed == own) {
      question = text("A copy of Lumivane is already in %1. Replace it with this version?",
                      "Confirm replacing an existing direct-download install; %1 is the folder")
                     .arg(folder);
    } else if (installed && *installed == QLatin1String(AppDir::kStoreEditionIdentifier)) {
      question = text("The store version of Lumivane is already in %1. Replace it with this direct-download version?",
                      "Confirm replacing the store install; %1 is the folder")
                     .arg(folder);
    }
    if (!question) {
      presentMoveFailure(std::make_exception_ptr(MoveError::destinationConflict(*destination)));
      end();
      return;
    }
    if (!confirmReplace(*question)) {
      end();
      return;
    }
  }
  installCopy([this, end](std::exception_ptr error) {
    if (error) {
      presentMoveFailure(error);
    } else {
      quitApplication();
    }
    end();
  });
}

// Errors found while gathering the inputs reach `done` before this returns; later ones arrive
// through the event loop, so callers must cope with both.
void ApplicationMover::installCopy(std::function<void(std::exception_ptr)> done) {
  Transfer work;
  bool translocated = false;
  try {
    const auto bundle = bundlePathProvider();
    if (!bundle) throw MoveError::invalidBundle(QCoreApplication::applicationDirPath());
    // Links are resolved now, so that the copy and the later trashing act on the real folder and
    // not on a link to it.
    work.source = resolvedPath(*bundle);
    translocated = isTranslocated(work.source);
    work.sourceIdentifier = bundleIdentifierOf(work.source).value_or(QString());
    const auto version = bundleVersionOf(work.source);
    if (!version) throw MoveError::invalidBundle(work.source);
    work.sourceVersion = *version;
    const QDir folder(fileSystem->applicationsDirectory());
    work.destination = folder.filePath(QLatin1String(kDestinationName));
    // A fresh UUID keeps the name clear of anything an interrupted earlier move left behind.
    work.temporary = folder.filePath(QLatin1String(kTemporaryPrefix) +
                                     QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".AppDir"));
  } catch (...) {
    done(std::current_exception());
    return;
  }
  work.fileSystem = fileSystem;
  work.signatureValidator = signatureValidator;
  work.quarantineStripper = quarantineStripper;
  work.bundleIdentifierOf = bundleIdentifierOf;
  work.bundleVersionOf = bundleVersionOf;

  // The copy takes a while: it runs on a worker while the windows stay responsive, and the rest
  // continues on the main thread, unless the mover has gone meanwhile.
  QThreadPool::globalInstance()->start([this, work, translocated, done, context = QPointer<QObject>(context_.get())] {
    // An exception must not leave a pool thread, which would end the process; it is carried back
    // as a pointer.
    std::exception_ptr error;
    try {
      transfer(work);
    } catch (...) {
      error = std::current_exception();
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, work, translocated, done, context, error] {
          // The QPointer is null once the mover is gone; the result is then dropped before any
          // member is touched.
          if (!context) return;
          if (error) {
            done(error);
            return;
          }
          try {
            finishInstall(work.source, translocated, work.sourceIdentifier, work.destination);
          } catch (...) {
            done(std::current_exception());
            return;
          }
          // Called outside the try block, so an exception from `done` itself cannot make it run a
          // second time.
          done(nullptr);
        },
        Qt::QueuedConnection);
  });
}

// Runs on the worker and is static, so it reaches the mover's state only through `work`. The copy
// is checked under its temporary name before the destination is touched, so a bad copy replaces
// nothing.
void ApplicationMover::transfer(const Transfer& work) {
  MoveFileSystem& files = *work.fileSystem;
  try {
    files.copyItem(work.source, work.temporary);
    work.signatureValidator(work.source, work.temporary);
    work.quarantineStripper(work.temporary);
    // Looked at again although performMove has asked already: the destination may have appeared or
    // changed while the question was open or the copy was running.
    if (files.fileExists(work.destination)) {
      const auto identifier = work.bundleIdentifierOf(work.destination);
      if (!identifier ||
          (*identifier != work.sourceIdentifier && *identifier != QLatin1String(AppDir::kStoreEditionIdentifier))) {
        throw MoveError::destinationConflict(work.destination);
      }
      const auto installed = work.bundleVersionOf(work.destination);
      if (!installed) throw MoveError::invalidBundle(work.destination);
      // Just a newer installed version is refused; a comparison of zero or less goes on to the
      // replacement, so the same version can be installed again.
      if (compareVersions(*installed, work.sourceVersion) > 0) {
        throw MoveError::destinationIsNotOlder(*installed, work.sourceVersion);
      }
      files.replaceItem(work.destination, work.temporary);
    } else {
      files.moveItem(work.temporary, work.destination);
    }
  } catch (...) {
    // Covers a failure at any step above, including a half-made copy; after an early failure there
    // may be nothing to remove.
    if (files.fileExists(work.temporary)) {
      try {
        files.removeItem(work.temporary);
      } catch (const std::exception&) {
        // The first error is the one to report.
      }
    }
    // The inner handler has finished by now, so this rethrows the original error and not one from
    // the clean-up.
    throw;
  }
}

// Runs on the main thread after the swap. A throw before the trashing starts leaves the old AppDir
// where it was.
void ApplicationMover::finishInstall(const QString& source, bool translocated, const QString& sourceIdentifier,
                                     const QString& destination) {
  quarantineStripper(destination);
  const auto launched = launcher->launch(destination);
  // Launching is not proof enough: the path reported must resolve to the destination, and no path
  // at all counts as failure.
  const bool isInstalledCopy =
      launched && componentsOf(*launched) == componentsOf(destination) && !isTranslocated(*launched);
  if (!isInstalledCopy) {
    // Two instances must never share one settings file.
    launcher->stopLaunched();
    throw MoveError::unexpectedLaunchedApplication(destination, launched);
  }
  launcherEntryInstaller(destination);

  // The installed copy is already running here, so a file that cannot be trashed is logged and
  // does not fail the move.
  const auto trash = [this](const QString& path) {
    try {
      fileSystem->trashItem(path);
    } catch (const std::exception& error) {
      qCWarning(lcApp) << "left in place:" << error.what();
    }
  };
  // A translocated source is the system's own read-only copy, so it is left alone.
  if (!translocated && fileSystem->fileExists(source)) trash(source);
  const QStringList installedComponents = componentsOf(destination);
  // The source may be in the trash by now. Its path was resolved beforehand, so the fallback for
  // missing paths still gives the same components.
  const QStringList sourceComponents = componentsOf(source);
  for (const QString& stray : fileSystem->downloadedApplications()) {
    const auto identifier = bundleIdentifierOf(stray);
    if (!identifier || *identifier != sourceIdentifier) continue;
    const QStringList components = componentsOf(stray);
    // The download folder may hold the installed copy or the source itself; the first must stay
    // and the second has been dealt with above.
    if (components == installedComponents || components == sourceComponents) continue;
    trash(stray);
  }
}

void ApplicationMover::presentMoveFailure(std::exception_ptr error) {
  const bool showInFolder = showMoveFailure(text("Lumivane could not be moved to the Applications folder.",
                                                 "Alert title when the self-move into Applications fails"),
                                            describe(error));
  if (!showInFolder) return;
  const auto bundle = bundlePathProvider();
  // Without an AppDir the executable itself is shown.
  reveal(bundle.value_or(QCoreApplication::applicationFilePath()));
}

void ApplicationMover::validateCopy(const QString& source, const QString& copy) {
  const CopyCheckStatus status = checkCopy(source, copy);
  // The status number goes into the error, so the alert can tell one kind of mismatch from
  // another.
  if (status != CopyCheckStatus::matches) throw MoveError::signatureInvalid(copy, static_cast<std::int32_t>(status));
}

QString ApplicationMover::shownPath(const QString& path) {
  const QString home = QDir::homePath();
  if (path == home) return QStringLiteral("~");
  // The slash is part of the comparison: with home "/home/u", "/home/u/Applications" becomes
  // "~/Applications", but "/home/user2" stays whole.
  if (path.startsWith(home + QLatin1Char('/'))) return QStringLiteral("~") + path.mid(home.size());
  return path;
}

}  // namespace lumivane
