/*
 * Tests how the application offers to move itself into the Applications folder and carries the
 * move out. MoverRig connects an ApplicationMover to a fake file system, a fake launcher and
 * recording callbacks, so a test sets fields, runs the move and reads back what was recorded. Only
 * the location test works on real directories, since it needs links to resolve. The tables build a
 * new rig for each case where a move would leave state behind.
 */
#include "app/application_mover.h"

#include "app/move_error.h"
#include "platform/defaults.h"
#include "platform/install/app_dir.h"
#include "platform/install/install_error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using Location = ApplicationMover::Location;
using PromptChoice = ApplicationMover::PromptChoice;

// Paths of the fake file system lie under a root that does not exist, so nothing real is touched.
const QString kRoot = QStringLiteral("/lumivane-mover-test");
const QString kApplications = kRoot + QStringLiteral("/home/Applications");
const QString kDestination = kApplications + QStringLiteral("/Lumivane.AppDir");
// The running copy starts in Downloads, outside both Applications folders, so by default it can be
// moved.
const QString kDownloads = kRoot + QStringLiteral("/home/Downloads");
const QString kSource = kDownloads + QStringLiteral("/Lumivane.AppDir");
const QString kIdentifier = QLatin1String(AppDir::kIdentifier);

// A file system of paths only: each operation is recorded and may be made to fail.
class FakeFileSystem : public MoveFileSystem {
 public:
  QString applicationsDirectory() override {
    if (noApplicationsFolder) throw InstallError(QStringLiteral("Cannot make ") + kApplications);
    return kApplications;
  }
  QStringList downloadedApplications() override { return downloads; }
  bool fileExists(const QString& path) override { return items.contains(path); }
  void copyItem(const QString& from, const QString& to) override {
    // Recorded before the failure, so a test sees that a copy was attempted even when none was
    // made.
    copies.push_back(to);
    if (failCopy) throw InstallError(QStringLiteral("Cannot copy: disk full"));
    items.insert(to);
    (void)from;
  }
  // Moving onto a free path and replacing an existing item both set installed, so tests need not
  // know which way the mover took.
  void moveItem(const QString& from, const QString& to) override {
    items.erase(from);
    items.insert(to);
    installed = true;
  }
  void removeItem(const QString& path) override { items.erase(path); }
  void trashItem(const QString& path) override {
    // Thrown before anything changes, so a refused item stays in place and is not listed as
    // trashed.
    if (refuseTrash) throw InstallError(QStringLiteral("no trash"));
    items.erase(path);
    trashed.push_back(path);
  }
  void replaceItem(const QString& destination, const QString& withItem) override {
    // A failed swap leaves the temporary copy among the items; it is gone afterwards only if the
    // mover removes it.
    if (failSwap) throw InstallError(QStringLiteral("Cannot replace ") + destination);
    // The destination remains an item, as it now holds the new copy; only the temporary path
    // disappears.
    items.erase(withItem);
    installed = true;
  }

  // Looks for the mover's temporary prefix anywhere in a path, so it need not know the rest of the
  // generated name.
  bool leftTemporaryCopy() const {
    for (const QString& item : items) {
      if (item.contains(QLatin1String(ApplicationMover::kTemporaryPrefix))) return true;
    }
    return false;
  }

  // Only the running copy exists at first; the destination is free until installAlready fills it.
  std::set<QString> items{kSource};
  QStringList downloads;
  std::vector<QString> copies;
  std::vector<QString> trashed;
  bool installed = false;
  bool noApplicationsFolder = false;
  bool failCopy = false;
  bool failSwap = false;
  bool refuseTrash = false;
};

// Starts nothing and reports which AppDir came up. By default that is the one it was asked to
// launch, which is what a successful move needs.
class FakeLauncher : public AppLaunching {
 public:
  std::optional<QString> launch(const QString& bundle) override {
    // The request is recorded first, so even a launch that throws is counted.
    launches.push_back(bundle);
    if (fails) throw InstallError(QStringLiteral("Cannot start ") + bundle + QStringLiteral("/AppRun."));
    // The outer optional says whether the answer is overridden, the inner one what it is. An
    // override holding nothing therefore differs from no override.
    if (runs) return *runs;
    return bundle;
  }
  void stopLaunched() override { ++stops; }

  bool fails = false;
  // What runs instead of the launched AppDir (an empty optional inside: nothing runs).
  std::optional<std::optional<QString>> runs;
  std::vector<QString> launches;
  int stops = 0;
};

// A mover over fakes that record what it does; each fake answers as its fields say.
class MoverRig {
 public:
  // The callbacks capture this and read the fields when called, so a test can change an answer
  // after the rig is built. The rig must stay at one address for the same reason.
  MoverRig() {
    defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("defaults.json")));
    mover.defaults = defaults.get();
    // The fakes are shared with the mover, so a test can change and inspect them through the rig.
    mover.fileSystem = files;
    mover.launcher = launcher;
    mover.bundlePathProvider = [this] { return bundle; };
    mover.isRunningUnitTests = [this] { return underTestHarness; };
    mover.folders = [] {
      return ApplicationMover::Folders{.system = kRoot + QStringLiteral("/opt"), .user = kApplications};
    };
    // Stands in for comparing the copy with its source: any status other than 0 rejects the copy
    // and appears in the error text.
    mover.signatureValidator = [this](const QString&, const QString& copy) {
      if (copyCheckStatus != 0) throw MoveError::signatureInvalid(copy, copyCheckStatus);
    };
    // A path without an entry gives no identifier or version, which is how a test describes an
    // unreadable bundle.
    mover.bundleIdentifierOf = [this](const QString& path) { return lookUp(identifiers, path); };
    mover.bundleVersionOf = [this](const QString& path) { return lookUp(versions, path); };
    mover.launcherEntryInstaller = [this](const QString& installed) { menuEntries.push_back(installed); };
    mover.askMovePrompt = [this](const QString& message, const QString& informative) {
      prompts.push_back({message, informative});
      return promptChoice;
    };
    mover.confirmReplace = [this](const QString& message) {
      confirmations.push_back(message);
      return replaceAnswer;
    };
    // The answer says whether the user asked to see the application in its folder.
    mover.showMoveFailure = [this](const QString& message, const QString& informative) {
      failures.push_back({message, informative});
      return showInFolderAnswer;
    };
    mover.reveal = [this](const QString& shown) { revealed.push_back(shown); };
    mover.quitApplication = [this] { ++quits; };
  }

  // Runs the move and the event loop until it is over.
  void move() {
    bool over = false;
    // The move finishes through a callback, so the event loop has to run until it arrives; the
    // ten-second deadline keeps a stuck move from hanging the tests.
    mover.performMove([&over] { over = true; });
    const QDeadlineTimer deadline(10'000);
    while (!over && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(over) << "the move never ended";
  }

  // The destination holds a copy of this product (or of `identifier`) at `version`.
  void installAlready(const QString& version, const QString& identifier = kIdentifier) {
    // The path, identifier and version are set separately, so a test can erase one of them
    // afterwards to get a damaged copy.
    files->items.insert(kDestination);
    identifiers[kDestination] = identifier;
    versions[kDestination] = version;
  }

  static std::optional<QString> lookUp(const std::map<QString, QString>& values, const QString& path) {
    const auto found = values.find(path);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }

  // Members are destroyed in reverse order, so this order counts: the mover, which holds a plain
  // pointer to the defaults, goes first, then the defaults, and last the directory with their
  // file.
  QTemporaryDir dir;
  std::unique_ptr<Defaults> defaults;
  ApplicationMover mover;
  std::shared_ptr<FakeFileSystem> files = std::make_shared<FakeFileSystem>();
  std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
  // An empty value means the program does not run from an AppDir.
  std::optional<QString> bundle = kSource;
  bool underTestHarness = false;
  int copyCheckStatus = 0;
  std::map<QString, QString> identifiers{{kSource, kIdentifier}};
  // The version 1.9 is what the tables compare with: an installed 1.2 is older, 1.10 is newer.
  std::map<QString, QString> versions{{kSource, QStringLiteral("1.9")}};
  // With this default a prompt ends without a move, so tests that only count prompts copy nothing.
  PromptChoice promptChoice = PromptChoice::notNow;
  bool replaceAnswer = true;
  bool showInFolderAnswer = false;
  std::vector<std::pair<QString, QString>> prompts;
  std::vector<QString> confirmations;
  std::vector<std::pair<QString, QString>> failures;
  std::vector<QString> revealed;
  std::vector<QString> menuEntries;
  int quits = 0;
};

// The rig is a class of its own, not part of the fixture, so table tests can create more of them
// inside one test.
class ApplicationMoverTest : public ::testing::Test, public MoverRig {};

// A bundle's place is judged by whole path components after links and ".." are resolved.
// Applicationsfoo is therefore not inside Applications, while a bundle reached through the
// shortcut is.
TEST(ApplicationMoverLocation, ComparesWholeComponentsOfResolvedPaths) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path();
  for (const char* folder : {"opt", "home/Applications", "home/Applicationsfoo", "home/Downloads"}) {
    ASSERT_TRUE(QDir(root).mkpath(QString::fromUtf8(folder)));
  }
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/home/Applications"), root + QStringLiteral("/shortcut")));
  const ApplicationMover::Folders folders{.system = root + QStringLiteral("/opt"),
                                          .user = root + QStringLiteral("/home/Applications")};
  // AppTranslocation outranks the folder around it, so a bundle below it counts as translocated
  // even inside Applications or opt. AppTranslocationX is a different component and does not
  // match.
  const struct {
    const char* bundle;
    Location expected;
  } cases[] = {
      {"opt/Lumivane.AppDir", Location::systemApplications},
      {"home/Applications/Lumivane.AppDir", Location::userApplications},
      {"home/Applications/Tools/Lumivane.AppDir", Location::userApplications},
      {"home/Applicationsfoo/Lumivane.AppDir", Location::elsewhere},
      {"home/Downloads/Lumivane.AppDir", Location::elsewhere},
      {"home/Downloads/../Applications/Lumivane.AppDir", Location::userApplications},
      {"shortcut/Lumivane.AppDir", Location::userApplications},
      {"home/Applications/AppTranslocation/Lumivane.AppDir", Location::translocated},
      {"opt/AppTranslocation/1F2E/d/Lumivane.AppDir", Location::translocated},
      {"home/Downloads/AppTranslocationX/Lumivane.AppDir", Location::elsewhere},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.bundle);
    const QString bundle = root + QLatin1Char('/') + QString::fromUtf8(each.bundle);
    // The bundle is created before its location is asked, so the path names something that exists
    // on disk.
    ASSERT_TRUE(QDir().mkpath(bundle));
    EXPECT_EQ(ApplicationMover::location(bundle, folders), each.expected);
  }
}

// Being movable depends on where the bundle lies. The offer also needs a run outside a test
// harness and no earlier refusal, so two cases are movable yet not offered.
TEST_F(ApplicationMoverTest, OffersTheMoveAtLaunchOnlyForAPortableCopyOutsideTheFolders) {
  const struct {
    const char* name;
    bool underTestHarness;
    bool suppressed;
    std::optional<QString> bundle;
    bool movable;
    bool offered;
  } cases[] = {
      {"downloaded", false, false, kSource, true, true},
      {"translocated", false, false, kRoot + QStringLiteral("/AppTranslocation/A1/d/Lumivane.AppDir"), true, true},
      {"under a test harness", true, false, kSource, true, false},
      {"after Not Now", false, true, kSource, true, false},
      {"outside an AppDir", false, false, std::nullopt, false, false},
      {"in ~/Applications", false, false, kDestination, false, false},
      {"in /opt", false, false, kRoot + QStringLiteral("/opt/Lumivane.AppDir"), false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    prompts.clear();
    underTestHarness = each.underTestHarness;
    bundle = each.bundle;
    // Written for every case, false included: the default answer to the first prompt is Not Now,
    // which would otherwise silence the cases after it.
    defaults->set(QLatin1String(ApplicationMover::kPromptSuppressedKey), each.suppressed);
    EXPECT_EQ(mover.canMove(), each.movable);

    mover.offerMoveIfNeeded();

    EXPECT_EQ(prompts.size(), each.offered ? 1U : 0U);
  }
}

TEST_F(ApplicationMoverTest, NotNowSilencesTheLaunchOfferButNotTheMenuCommand) {
  mover.offerMoveIfNeeded();
  ASSERT_EQ(prompts.size(), 1U);
  EXPECT_EQ(prompts[0].first, "Move Lumivane to the Applications folder?");
  EXPECT_EQ(prompts[0].second, "Moving Lumivane into " + kApplications +
                                   " gives it a permanent home and an entry in your applications menu.");
  EXPECT_EQ(defaults->boolean(QLatin1String(ApplicationMover::kPromptSuppressedKey)), true);

  // The stored refusal holds now, so the count stays at 1.
  mover.offerMoveIfNeeded();
  EXPECT_EQ(prompts.size(), 1U);

  promptChoice = PromptChoice::showInFolder;
  // The menu command asks despite the refusal, and any answer other than Not Now leaves no refusal
  // stored, as the checks below show.
  mover.moveFromMenu();
  EXPECT_EQ(prompts.size(), 2U);
  EXPECT_FALSE(defaults->containsStoredValue(QLatin1String(ApplicationMover::kPromptSuppressedKey)));
  EXPECT_EQ(revealed, std::vector<QString>{kSource});
  EXPECT_TRUE(files->copies.empty());
}

// Choosing to move only schedules the work. Nothing may be copied until the prompt has returned
// and the event loop runs.
TEST_F(ApplicationMoverTest, MoveAndRelaunchStartsTheMoveOnceThePromptHasReturned) {
  promptChoice = PromptChoice::moveAndRelaunch;
  mover.offerMoveIfNeeded();
  EXPECT_TRUE(files->copies.empty()) << "the prompt returns first";
  EXPECT_FALSE(defaults->containsStoredValue(QLatin1String(ApplicationMover::kPromptSuppressedKey)));

  // This path offers no completion callback, so the quit that ends a successful move serves as the
  // signal.
  const QDeadlineTimer deadline(10'000);
  while (quits == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationMoverTest, ASuccessfulMoveInstallsLaunchesListsTrashesAndQuits) {
  const QString sameProduct = kDownloads + QStringLiteral("/Lumivane (1).AppDir");
  const QString otherProduct = kDownloads + QStringLiteral("/Other.AppDir");
  const QString unreadable = kDownloads + QStringLiteral("/Broken.AppDir");
  // Four candidates for the clean-up: the running copy itself, another copy of this product, a
  // different product, and one whose identifier cannot be read.
  files->downloads = {kSource, sameProduct, otherProduct, unreadable};
  files->items.insert({sameProduct, otherProduct, unreadable});
  identifiers[sameProduct] = kIdentifier;
  identifiers[otherProduct] = QStringLiteral("org.example.Other");

  move();

  ASSERT_TRUE(failures.empty()) << failures[0].second.toStdString();
  ASSERT_EQ(files->copies.size(), 1U);
  // The temporary copy is made inside the Applications folder itself, under a name starting with a
  // dot, and only then takes the final name.
  EXPECT_TRUE(files->copies[0].startsWith(kApplications + QStringLiteral("/.Lumivane-move-")));
  EXPECT_TRUE(files->copies[0].endsWith(QStringLiteral(".AppDir")));
  EXPECT_TRUE(files->items.contains(kDestination));
  EXPECT_FALSE(files->leftTemporaryCopy());
  EXPECT_TRUE(confirmations.empty()) << "nothing was there to replace";
  EXPECT_EQ(launcher->launches, std::vector<QString>{kDestination});
  EXPECT_EQ(launcher->stops, 0);
  EXPECT_EQ(menuEntries, std::vector<QString>{kDestination});
  // Only bundles known to be this product go to the trash. The running copy goes first, and just
  // once although the downloads list names it too.
  EXPECT_EQ(files->trashed, (std::vector<QString>{kSource, sameProduct}));
  EXPECT_EQ(quits, 1);
}

// Each case breaks one step and expects the same title with its own description. Whatever fails,
// the running copy stays, nothing is trashed or listed in the menu, and the program does not quit.
TEST_F(ApplicationMoverTest, EachFailureIsReportedInOneAlertAndLeavesNoTemporaryCopy) {
  const QString title = QStringLiteral("Lumivane could not be moved to the Applications folder.");
  const struct {
    const char* name;
    std::function<void(MoverRig&)> arrange;
    // "<copy>" stands for the temporary copy's path.
    QString description;
    // True for failures that come after the copy took its final place, namely those of the launch.
    bool installed;
    // Something started in place of the installed copy, or nothing seen running, leads to one
    // stop; a launch that throws leads to none.
    int stops;
  } cases[] = {
      {"no applications folder", [](MoverRig& t) { t.files->noApplicationsFolder = true; },
       "Cannot make " + kApplications, false, 0},
      {"source without a version", [](MoverRig& t) { t.versions.erase(kSource); },
       "The app bundle at " + kSource + " is missing identity information.", false, 0},
      {"copy fails", [](MoverRig& t) { t.files->failCopy = true; }, "Cannot copy: disk full", false, 0},
      {"copy differs", [](MoverRig& t) { t.copyCheckStatus = 2; }, "Code signature invalid at <copy> (2).", false, 0},
      {"swap fails",
       [](MoverRig& t) {
         // Version 1.2 is older than the running 1.9, so the move gets past the version check and
         // reaches the swap that fails.
         t.installAlready(QStringLiteral("1.2"));
         t.files->failSwap = true;
       },
       "Cannot replace " + kDestination, false, 0},
      {"another product installed", [](MoverRig& t) { t.installAlready("1.0", "org.example.Other"); },
       "Something else already occupies " + kDestination + ".", false, 0},
      {"installed without identifier",
       [](MoverRig& t) {
         t.installAlready("1.0");
         // Without an identifier the bundle cannot be recognised as this product, so it is treated
         // like a foreign one. Without a version, the next case, it is reported as incomplete.
         t.identifiers.erase(kDestination);
       },
       "Something else already occupies " + kDestination + ".", false, 0},
      {"installed without a version",
       [](MoverRig& t) {
         t.installAlready("1.0");
         t.versions.erase(kDestination);
       },
       "The app bundle at " + kDestination + " is missing identity information.", false, 0},
      {"installed copy is newer", [](MoverRig& t) { t.installAlready(QStringLiteral("1.10")); },
       QStringLiteral("The installed copy (1.10) is not older than this one (1.9)."), false, 0},
      {"launch fails", [](MoverRig& t) { t.launcher->fails = true; }, "Cannot start " + kDestination + "/AppRun.", true,
       0},
      {"another copy runs",
       [](MoverRig& t) { t.launcher->runs = std::optional<QString>(kRoot + "/usr/Lumivane.AppDir"); },
       "The system launched " + kRoot + "/usr/Lumivane.AppDir instead of " + kDestination + ".", true, 1},
      {"a translocated copy runs",
       [](MoverRig& t) {
         // The path lies below the Applications folder but is not the destination, so being in the
         // right folder is not enough.
         t.launcher->runs = std::optional<QString>(kApplications + "/AppTranslocation/Lumivane.AppDir");
       },
       "The system launched " + kApplications + "/AppTranslocation/Lumivane.AppDir instead of " + kDestination + ".",
       true, 1},
      {"nothing runs", [](MoverRig& t) { t.launcher->runs = std::optional<QString>(); },
       "The system launched nothing instead of " + kDestination + ".", true, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A new rig for each case, so one case's failures and files cannot reach the next.
    MoverRig fresh;
    each.arrange(fresh);

    fresh.move();

    ASSERT_EQ(fresh.failures.size(), 1U);
    EXPECT_EQ(fresh.failures[0].first, title);
    QString expected = each.description;
    // The temporary name is generated during the move, so it is taken from the recorded copy.
    // Cases that fail before copying have none to fill in.
    if (!fresh.files->copies.empty()) expected.replace(QStringLiteral("<copy>"), fresh.files->copies[0]);
    EXPECT_EQ(fresh.failures[0].second, expected);
    EXPECT_FALSE(fresh.files->leftTemporaryCopy());
    EXPECT_EQ(fresh.files->installed, each.installed);
    EXPECT_EQ(fresh.launcher->stops, each.stops);
    EXPECT_TRUE(fresh.files->items.contains(kSource)) << "the running copy stays";
    EXPECT_TRUE(fresh.files->trashed.empty());
    EXPECT_TRUE(fresh.menuEntries.empty());
    EXPECT_EQ(fresh.quits, 0);
    EXPECT_TRUE(fresh.revealed.empty());
  }
}

TEST_F(ApplicationMoverTest, TheFailureAlertShowsTheRunningCopyInItsFolder) {
  files->failCopy = true;
  showInFolderAnswer = true;
  // The alert's button leads to the copy that still runs, not to the destination, where nothing
  // was installed.
  move();
  EXPECT_EQ(revealed, std::vector<QString>{kSource});
}

// Versions compare number by number, so 1.9 is older than 1.10 because 9 < 10, and 2.0.1 is newer
// than 2.0. Equal versions are replaced, and letters match regardless of case.
TEST_F(ApplicationMoverTest, AnInstalledCopyIsReplacedUnlessItIsNewer) {
  const struct {
    const char* installed;
    const char* current;
    bool replaced;
  } cases[] = {
      {"1.9", "1.10", true},  {"2.0", "2.0", true},    {"1.0b", "1.0B", true},
      {"1.10", "1.9", false}, {"2.0.1", "2.0", false}, {"10", "9", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.installed) + " installed, " + each.current + " running");
    MoverRig fresh;
    fresh.installAlready(QString::fromUtf8(each.installed));
    fresh.versions[kSource] = QString::fromUtf8(each.current);

    fresh.move();

    // The question is expected in the refused cases too, so the user's consent does not override
    // the version check.
    EXPECT_EQ(fresh.confirmations, std::vector<QString>{"A copy of Lumivane is already in " + kApplications +
                                                        ". Replace it with this version?"});
    EXPECT_EQ(fresh.files->installed, each.replaced);
    EXPECT_EQ(fresh.quits, each.replaced ? 1 : 0);
    EXPECT_FALSE(fresh.files->leftTemporaryCopy());
  }
}

TEST_F(ApplicationMoverTest, TheStoreEditionIsReplacedAfterItsOwnConfirmation) {
  // The store edition has an identifier of its own. Unlike a foreign product it may be replaced,
  // but the question names it as the store version.
  installAlready(QStringLiteral("3.0"), QLatin1String(AppDir::kStoreEditionIdentifier));
  versions[kSource] = QStringLiteral("3.0");

  move();

  EXPECT_EQ(confirmations, std::vector<QString>{"The store version of Lumivane is already in " + kApplications +
                                                ". Replace it with this direct-download version?"});
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(files->installed);
  EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationMoverTest, CancellingTheReplacementChangesNothing) {
  installAlready(QStringLiteral("1.0"));
  replaceAnswer = false;

  move();

  EXPECT_EQ(confirmations.size(), 1U);
  // No copy was made, so the question comes before any work on the files; declining it is not
  // reported as a failure either.
  EXPECT_TRUE(files->copies.empty());
  EXPECT_FALSE(files->installed);
  EXPECT_TRUE(launcher->launches.empty());
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(quits, 0);
}

TEST_F(ApplicationMoverTest, ATranslocatedSourceIsNotTrashedAndTrashFailuresDoNotStopTheMove) {
  const QString translocated = kRoot + QStringLiteral("/private/AppTranslocation/7C1D/d/Lumivane.AppDir");
  // The program now runs from a translocated path, which must still exist after the move while
  // everything else goes on as usual.
  bundle = translocated;
  files->items.insert(translocated);
  identifiers[translocated] = kIdentifier;
  versions[translocated] = QStringLiteral("1.9");

  move();

  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(files->installed);
  EXPECT_TRUE(files->trashed.empty());
  EXPECT_TRUE(files->items.contains(translocated));

  // A second rig covers the other half: the trash refuses the old copy, which stays where it is,
  // and the move still succeeds and quits.
  MoverRig refused;
  refused.files->refuseTrash = true;
  refused.move();
  EXPECT_TRUE(refused.failures.empty());
  EXPECT_EQ(refused.quits, 1);
  EXPECT_TRUE(refused.files->items.contains(kSource));
}

}  // namespace
}  // namespace lumivane
