#pragma once

#include "platform/install/app_launcher.h"
#include "platform/install/move_file_system.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace lumivane {

class Defaults;

// Gives a portable copy of the application (an AppDir started from wherever it was downloaded or
// unpacked) a permanent home and an entry in the desktop's applications menu. It tells where the
// running AppDir lies, offers at launch to move it into ~/Applications unless the user declined
// before, and offers the same from the application menu. A program that lies in no AppDir (a
// distribution package, a build tree) counts as installed: it is never offered a move.
//
// The move copies the AppDir beside the destination, checks the copy, swaps it in (asking first
// when a copy is already there), starts the installed copy, makes sure that copy is what runs,
// lists it in the applications menu, moves the old AppDir and its duplicates in the download
// folder to the trash, and quits. Every failure is reported in one alert that offers to show the
// running AppDir in its folder, so it can be moved by hand.
//
// Every operation it depends on is a field that tests replace. One instance per process
// (`shared`); main thread only, except the file work, which runs on a worker thread.
class ApplicationMover {
 public:
  enum class Location { systemApplications = 0, userApplications = 1, elsewhere = 2, translocated = 3 };
  enum class PromptChoice { moveAndRelaunch, showInFolder, notNow };

  struct Folders {
    // Where programs for every user are unpacked (/opt).
    QString system;
    // The user's own (~/Applications), where the move puts the application.
    QString user;
  };

  // True after the user chose "Not Now": stops the offer at launch, never the menu command.
  static constexpr const char* kPromptSuppressedKey = "macMoveToApplicationsPromptSuppressed";
  static constexpr const char* kDestinationName = "Lumivane.AppDir";
  // The copy in progress beside the destination: this prefix, a new UUID and ".AppDir".
  static constexpr const char* kTemporaryPrefix = ".Lumivane-move-";
  // A path component of a randomised read-only copy the system made of the application.
  static constexpr const char* kTranslocationMarker = "AppTranslocation";

  ApplicationMover();
  ~ApplicationMover();

  static ApplicationMover& shared();

  // /opt and ~/Applications.
  static Folders standardFolders();
  // Where `bundle` lies: a translocation marker among its components wins; then inside
  // `folders.system`, inside `folders.user`, or elsewhere. Links are resolved first.
  static Location location(const QString& bundle, const Folders& folders);
  // Whether `bundle` lies inside `folder`, comparing whole path components of both, links resolved.
  static bool isInside(const QString& bundle, const QString& folder);

  // Whether the running copy is an AppDir outside the applications folders: the application
  // menu offers the move only then.
  bool canMove() const;

  // The launch offer: prompts when the running AppDir lies outside the applications folders and
  // the user did not choose "Not Now" before. Never under a test harness.
  void offerMoveIfNeeded();
  // The application menu's command: forgets an earlier "Not Now" and prompts.
  void moveFromMenu();
  // Asks whether to move; "Move and Relaunch" starts the move once the prompt has closed.
  void presentMovePrompt();
  // The whole move with its confirmations, failure alert and quit. `finished` runs once it is
  // over, whatever the outcome (after the quit was asked for, when it succeeded).
  void performMove(std::function<void()> finished = {});

  // The running AppDir; none when the program lies in no AppDir.
  std::function<std::optional<QString>()> bundlePathProvider;
  // The settings store of the suppression key; without one there is no offer at launch.
  Defaults* defaults = nullptr;
  std::shared_ptr<MoveFileSystem> fileSystem;
  std::shared_ptr<AppLaunching> launcher;
  // Checks the copy against its source (throws MoveError::signatureInvalid).
  std::function<void(const QString& source, const QString& copy)> signatureValidator;
  std::function<std::optional<QString>(const QString& bundle)> bundleIdentifierOf;
  std::function<std::optional<QString>(const QString& bundle)> bundleVersionOf;
  // Nothing on Linux: no download marks a program as quarantined.
  std::function<void(const QString& bundle)> quarantineStripper;
  // Lists the installed copy in the desktop's applications menu; failures are only logged.
  std::function<void(const QString& bundle)> launcherEntryInstaller;
  std::function<bool()> isRunningUnitTests;
  std::function<Folders()> folders;

  // The alerts, modal; texts arrive translated. The prompt returns the button chosen, the
  // replacement confirmation true for "Replace", the failure alert true for "Show in Folder".
  std::function<PromptChoice(const QString& message, const QString& informativeText)> askMovePrompt;
  std::function<bool(const QString& message)> confirmReplace;
  std::function<bool(const QString& message, const QString& informativeText)> showMoveFailure;
  // Shows a file selected in the file manager.
  std::function<void(const QString& path)> reveal;
  std::function<void()> quitApplication;

  // The default copy check (status: a CopyCheckStatus number).
  static void validateCopy(const QString& source, const QString& copy);

 private:
  struct Transfer;

  // `done` receives the error that ended the installation, or none.
  void installCopy(std::function<void(std::exception_ptr)> done);
  void finishInstall(const QString& source, bool translocated, const QString& sourceIdentifier,
                     const QString& destination);
  static void transfer(const Transfer& work);
  void presentMoveFailure(std::exception_ptr error);
  // A path as the texts show it: "~" for the home folder.
  static QString shownPath(const QString& path);

  // Receives the worker's result on the main thread; gone with the mover.
  std::unique_ptr<QObject> context_;
};

}  // namespace lumivane
