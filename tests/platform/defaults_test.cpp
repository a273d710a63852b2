/*
 * Checks a settings store that keeps its values in memory and writes them as JSON to one file.
 * Assignments are visible to reads at once, are collected for a turn of the event loop and are
 * then handed to a writer thread; flush waits for that writer and reports whether the file is up
 * to date. Damaged files, and single records marked with keepStoredValueAside, are copied aside
 * before they are replaced. Most checks reload the file in a second Defaults. Faults that affect a
 * whole process, such as size limits and mounts, are made in a forked child that answers through
 * its exit code.
 */
#include "platform/defaults.h"

#include "child_process.h"
#include "platform/aside_copies.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>

#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>

namespace lumivane {
namespace {

namespace fs = std::filesystem;
using testing::runInChild;

class DefaultsTest : public testing::TempDirTest {
 protected:
  // The config folder does not exist at first, so a store that writes here has to create it,
  // unless writePlainly did.
  QString file() const { return path("config/defaults.json"); }

  void writePlainly(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(path("config")));
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  static QByteArray contents(const QString& name) {
    QFile in(name);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
  }
  QStringList configFolder() const { return QDir(path("config")).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// Counts the warnings the settings store logs while it lives.
class StoreWarnings {
 public:
  // The count is static because a Qt message handler is a plain function without an object. Two
  // instances alive at once would therefore share it, and each construction starts it again at 0.
  StoreWarnings() : previous_(qInstallMessageHandler(&StoreWarnings::handle)) { count_ = 0; }
  StoreWarnings(const StoreWarnings&) = delete;
  StoreWarnings& operator=(const StoreWarnings&) = delete;
  ~StoreWarnings() { qInstallMessageHandler(previous_); }
  int count() const { return count_; }

 private:
  // Messages that arrive here are not passed on to the previous handler, so nothing is logged
  // while an instance lives.
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString&) {
    if (type == QtWarningMsg && qstrcmp(context.category, "lumivane.defaults") == 0) ++count_;
  }
  static inline int count_ = 0;
  QtMessageHandler previous_;
};

// Counts how often a file is replaced: every write renames a temporary over it.
class ReplacementCounter {
 public:
  // The folder is watched, not the file: a rename puts a new inode under the name, and a watch on
  // the old file would stay with the old inode. The folder must therefore exist before the counter
  // is made.
  explicit ReplacementCounter(const QString& file)
      : name_(QFile::encodeName(QFileInfo(file).fileName())), inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(inotify_, QFile::encodeName(QFileInfo(file).absolutePath()).constData(), IN_MOVED_TO);
  }
  ReplacementCounter(const ReplacementCounter&) = delete;
  ReplacementCounter& operator=(const ReplacementCounter&) = delete;
  ~ReplacementCounter() { ::close(inotify_); }

  int count() {
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read returns -1 once the queue is drained, which ends the
    // loop instead of waiting for another event.
    for (ssize_t size; (size = ::read(inotify_, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && name_ == event->name) ++count_;
        // Events vary in length: the name follows the fixed part, and len includes its padding
        // zeros. Stepping by the struct size alone would land inside a name.
        at += sizeof(inotify_event) + event->len;
      }
    }
    // The total runs on across calls, so an unchanged result means that nothing was replaced since
    // the last call.
    return count_;
  }

 private:
  QByteArray name_;
  int inotify_;
  int count_ = 0;
};

TEST_F(DefaultsTest, EveryValueTypeSurvivesAReload) {
  {
    Defaults defaults(file());
    defaults.set("flag", true);
    defaults.set("count", std::int64_t{-42});
    defaults.set("ratio", 1.0);  // a whole double must stay a double
    defaults.set("name", QStringLiteral("Grüße \"quoted\""));
    // The length is given explicitly because the first byte is zero and would otherwise end the
    // data.
    defaults.set("blob", QByteArray("\x00\x01\xff", 3));
    defaults.set("list", QStringList{"a", "", "ü"});
  }
  // The first store was destroyed at the end of its scope, which wrote its values, so these reads
  // come from the file.
  Defaults reloaded(file());
  EXPECT_EQ(reloaded.value("flag"), Defaults::Value(true));
  EXPECT_EQ(reloaded.value("count"), Defaults::Value(std::int64_t{-42}));
  EXPECT_EQ(reloaded.value("ratio"), Defaults::Value(1.0));
  EXPECT_EQ(reloaded.string("name"), QStringLiteral("Grüße \"quoted\""));
  EXPECT_EQ(reloaded.bytes("blob"), QByteArray("\x00\x01\xff", 3));
  EXPECT_EQ(reloaded.stringList("list"), (QStringList{"a", "", "ü"}));
}

TEST_F(DefaultsTest, TypedReadsFollowTheStoreTypeRules) {
  Defaults defaults(file());
  defaults.set("zero", std::int64_t{0});
  defaults.set("one", std::int64_t{1});
  defaults.set("half", 2.5);
  defaults.set("falseText", QStringLiteral("false"));
  defaults.set("yes", true);

  EXPECT_EQ(defaults.boolean("zero"), false);
  EXPECT_EQ(defaults.boolean("one"), true);
  EXPECT_EQ(defaults.boolean("falseText"), std::nullopt);  // strings never read as Booleans
  // The fraction is cut off, and a Boolean counts as 1 when read as an integer.
  EXPECT_EQ(defaults.integer("half"), 2);
  EXPECT_EQ(defaults.integer("yes"), 1);
  EXPECT_EQ(defaults.number("one"), 1.0);
  EXPECT_EQ(defaults.string("one"), std::nullopt);
  EXPECT_EQ(defaults.integer("missing"), std::nullopt);
}

TEST_F(DefaultsTest, HugeStoredNumberSaturatesAsInteger) {
  Defaults defaults(file());
  defaults.set("huge", 1e300);
  ASSERT_TRUE(defaults.integer("huge").has_value());
  // 1e300 is far beyond the 64-bit maximum of about 9.22e18, and a plain cast of it would be
  // undefined behaviour. The test asks for a value near the top without fixing the exact one.
  EXPECT_GT(*defaults.integer("huge"), std::int64_t{9'000'000'000'000'000'000});
}

TEST_F(DefaultsTest, RegisteredValuesAnswerReadsButAreNeverWritten) {
  {
    Defaults defaults(file());
    defaults.registerDefaults({{"macLANRemoteEnabled", true}});
    EXPECT_EQ(defaults.boolean("macLANRemoteEnabled"), true);
    EXPECT_FALSE(defaults.containsStoredValue("macLANRemoteEnabled"));
    defaults.set("other", std::int64_t{1});
  }
  Defaults reloaded(file());
  // Without registration the key is gone, which shows that writing the other key did not save the
  // registered value along with it.
  EXPECT_EQ(reloaded.value("macLANRemoteEnabled"), std::nullopt);

  reloaded.registerDefaults({{"macLANRemoteEnabled", true}});
  reloaded.set("macLANRemoteEnabled", false);
  EXPECT_EQ(reloaded.boolean("macLANRemoteEnabled"), false);  // stored beats registered
  // Removal takes away the stored value alone, so the registered one shows through again.
  reloaded.remove("macLANRemoteEnabled");
  EXPECT_EQ(reloaded.boolean("macLANRemoteEnabled"), true);
}

TEST_F(DefaultsTest, EachAssignmentSignalsItsKey) {
  Defaults defaults(file());
  QSignalSpy spy(&defaults, &Defaults::valueChanged);
  defaults.set("a", true);
  defaults.set("b", true);
  defaults.remove("a");
  defaults.remove("never-set");
  // Four calls give three signals, since removing a key that was never set changes nothing.
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).toString(), "a");
  EXPECT_EQ(spy.at(1).at(0).toString(), "b");
  EXPECT_EQ(spy.at(2).at(0).toString(), "a");
}

TEST_F(DefaultsTest, NonFiniteNumbersAreRefused) {
  Defaults defaults(file());
  defaults.set("ratio", 0.5);
  // JSON has no form for NaN or infinity. Both assignments must leave the earlier 0.5 in place, in
  // memory and in the file.
  defaults.set("ratio", std::numeric_limits<double>::quiet_NaN());
  defaults.set("ratio", std::numeric_limits<double>::infinity());
  EXPECT_EQ(defaults.number("ratio"), 0.5);
  defaults.flush();
  Defaults reloaded(file());
  EXPECT_EQ(reloaded.number("ratio"), 0.5);
}

TEST_F(DefaultsTest, FileAndItsFolderArePrivateToTheUser) {
  {
    Defaults defaults(file());
    defaults.set("lanRemotePassword", QStringLiteral("secret"));
  }
  const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(fs::status(file().toStdString()).permissions(), ownerOnly);
  EXPECT_EQ(fs::status(path("config").toStdString()).permissions(), fs::perms::owner_all);
}

TEST_F(DefaultsTest, DamagedFileIsKeptAsideNotLost) {
  // The brackets balance, so this is well-formed JSON. At 100,000 levels it must still be refused
  // as damaged rather than exhaust the stack.
  const QByteArray deeplyNested = "{\"deep\": " + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
  // Followed by another member, the nesting once overflowed the stack inside the parser.
  const QByteArray deeplyNestedFirst =
      "{\"deep\": " + QByteArray(100'000, '[') + QByteArray(100'000, ']') + ", \"after\": false}";
  const QByteArray damagedFiles[] = {"{\"half\": ", deeplyNested, deeplyNestedFirst};
  for (const QByteArray& damaged : damagedFiles) {
    SCOPED_TRACE(damaged.left(20).toStdString());
    // Clears the copies of the previous case so that the count of one below belongs to this case.
    for (const QString& copy : asideCopies(file())) QFile::remove(copy);
    writePlainly(damaged);
    {
      Defaults defaults(file());
      // Nothing is salvaged from a damaged file: the store starts empty and can be written as
      // usual.
      EXPECT_EQ(defaults.value("half"), std::nullopt);
      defaults.set("fresh", true);
    }
    const QStringList aside = asideCopies(file());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contents(aside.front()), damaged);
    EXPECT_EQ(fs::status(aside.front().toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Defaults(file()).boolean("fresh"), true);
  }
}

TEST_F(DefaultsTest, EachDamagedFileIsKeptAsideUpToTheNewestFive) {
  // All within a second or two, so the copies' names must differ by more than the time.
  for (int i = 1; i <= 7; ++i) {
    writePlainly("damaged " + QByteArray::number(i));
    // The temporary store reads the damaged file, moves it aside and writes its new file when it
    // is destroyed at the end of the statement. The next round then damages that file again.
    Defaults(file()).set("fresh", std::int64_t{i});
  }
  QList<QByteArray> kept;
  for (const auto& copy : asideCopies(file())) kept.push_back(contents(copy));
  // Seven files less the limit of five leaves numbers 3 to 7, oldest first.
  EXPECT_EQ(kept, (QList<QByteArray>{"damaged 3", "damaged 4", "damaged 5", "damaged 6", "damaged 7"}));
  EXPECT_EQ(Defaults(file()).integer("fresh"), 7);
}

TEST_F(DefaultsTest, AnEmptyFileHoldsNoSettingsAndIsNotKeptAside) {
  writePlainly("damaged");
  Defaults(file()).set("fresh", true);
  writePlainly("");
  {
    Defaults defaults(file());
    EXPECT_EQ(defaults.boolean("fresh"), std::nullopt);
    defaults.set("again", true);
  }
  const QStringList aside = asideCopies(file());
  // The one copy dates from the damaged file above; the empty file must not have added a second.
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(contents(aside.front()), "damaged");
  EXPECT_EQ(Defaults(file()).boolean("again"), true);
}

TEST_F(DefaultsTest, ValuesOfUnreadTypesAreKeptVerbatimUntilAssigned) {
  // None of these has a type the store can return. The notBytes entry resembles stored data, but
  // its $bytes member is a number instead of base64 text.
  const Json unread = Json::parse(R"({
    "object": {"b": [1, {"c": null}], "a": "x"},
    "numbers": [1, 2.5, -3],
    "mixed": ["a", 1],
    "nothing": null,
    "notBytes": {"$bytes": 5},
    "replaced": {"x": 1},
    "removed": [true]
  })");
  writePlainly(QByteArray::fromStdString(unread.dump()));
  {
    Defaults defaults(file());
    EXPECT_EQ(defaults.value("object"), std::nullopt);
    defaults.set("replaced", QStringLiteral("now a string"));
    defaults.remove("removed");
    defaults.set("other", true);
  }
  const Json written = Json::parse(contents(file()).toStdString());
  for (const char* key : {"object", "numbers", "mixed", "nothing", "notBytes"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(written.contains(key));
    // Compares parsed values, so a change of spacing in the file would not matter.
    EXPECT_EQ(written[key], unread[key]);
  }
  EXPECT_EQ(written["replaced"], "now a string");
  EXPECT_FALSE(written.contains("removed"));
  EXPECT_EQ(written["other"], true);
}

TEST_F(DefaultsTest, AssignmentsOfOneTurnAreWrittenOnceAtItsEnd) {
  // The counter's watch needs the folder to exist before the store's first write would create it.
  ASSERT_TRUE(QDir().mkpath(path("config")));
  Defaults defaults(file());
  ReplacementCounter writes(file());
  for (std::int64_t i = 0; i < 50; ++i) defaults.set("count", i);
  defaults.set("name", QStringLiteral("last"));
  defaults.remove("name");
  EXPECT_EQ(defaults.integer("count"), 49);  // reads see assignments at once
  // No event loop turn has passed, so 52 changes are still waiting in memory.
  EXPECT_EQ(writes.count(), 0);

  // Ends the turn, which hands the collected changes to the writer as one write.
  QCoreApplication::processEvents();
  EXPECT_TRUE(defaults.flush());  // waits for the write handed over, adding none
  EXPECT_EQ(writes.count(), 1);
  EXPECT_EQ(Defaults(file()).integer("count"), 49);

  QCoreApplication::processEvents();  // nothing new, nothing written
  EXPECT_TRUE(defaults.flush());
  EXPECT_EQ(writes.count(), 1);
}

TEST_F(DefaultsTest, TheFileIsWrittenOffTheMainThreadAndAFlushWaitsForTheWriter) {
  writePlainly(R"({"record": "old"})");
  Defaults defaults(file());
  const Qt::HANDLE mainThread = QThread::currentThreadId();
  // Set on the writer's thread and polled on this one, hence atomic, like the release flag.
  std::atomic<Qt::HANDLE> writerThread = nullptr;
  std::atomic<bool> release = false;
  // The copy of a kept record is the writer's first step that a test can hold: it fails on the
  // main thread, and on the writer's it waits until released.
  defaults.setAsideWriter([&](const QString& path, const QByteArray& bytes) {
    // An empty name reports a failed copy, so a write attempted on the main thread could not
    // replace the record.
    if (QThread::currentThreadId() == mainThread) return QString();
    writerThread = QThread::currentThreadId();
    while (!release) QThread::yieldCurrentThread();
    return keepBytesAside(path, bytes, 5);
  });
  defaults.keepStoredValueAside("record", "record.json");
  defaults.set("record", QStringLiteral("new"));
  QCoreApplication::processEvents();  // hands the write over

  QElapsedTimer patience;
  // Gives up after ten seconds, so a writer that never starts fails the test instead of hanging
  // it.
  patience.start();
  while (!writerThread && patience.elapsed() < 10000) QThread::yieldCurrentThread();
  ASSERT_NE(writerThread.load(), nullptr) << "the write never started";
  EXPECT_NE(writerThread.load(), mainThread);
  // While the writer is busy, this thread still assigns and reads.
  defaults.set("other", std::int64_t{1});
  EXPECT_EQ(defaults.integer("other"), 1);

  // This has to come before the flush: flush waits for the writer, and the writer waits for this
  // flag, so the other order would deadlock.
  release = true;
  EXPECT_TRUE(defaults.flush());
  Defaults reread(file());
  EXPECT_EQ(reread.string("record"), QStringLiteral("new"));
  EXPECT_EQ(reread.integer("other"), 1);
  const QStringList copies = asideCopies(path("config/record.json"));
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(contents(copies.front()), "old");
}

TEST_F(DefaultsTest, ARecordThatCannotBeKeptAsideStaysInTheFileUntilItIs) {
  struct Case {
    const char* name;
    const char* stored;  // the record's JSON in the file
    QByteArray copy;     // what its aside copy holds
    std::function<void(Defaults&)> replace;
  };
  const auto assign = [](Defaults& d) { d.set("record", QByteArray("new")); };
  const auto remove = [](Defaults& d) { d.remove("record"); };
  // The copy holds the record's content, not its JSON form: "b2xk" is base64 for old, a string
  // loses its quotes, and an object is written as compact JSON.
  const Case cases[] = {
      {"data, assigned", R"({"$bytes": "b2xk"})", "old", assign},
      {"a string, assigned", R"("old text")", "old text", assign},
      {"an object, removed", R"({"nested": [1, 2]})", R"({"nested":[1,2]})", remove},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(path("config")).removeRecursively();
    writePlainly(QByteArray(R"({"other": 1, "record": )") + c.stored + "}");
    const Json original = Json::parse(c.stored);
    const auto recordInFile = [&] {
      QFile in(file());
      if (!in.open(QIODevice::ReadOnly)) return Json();
      // Parsing without exceptions lets a broken file come back as null, which then differs from
      // the original and fails the comparison.
      const Json root = Json::parse(in.readAll().toStdString(), nullptr, false);
      return root.is_object() && root.contains("record") ? root["record"] : Json();
    };

    Defaults defaults(file());
    // The writer captures this flag by reference, so clearing it later mends the same store
    // without installing another writer.
    bool failing = true;
    defaults.setAsideWriter(
        [&](const QString& p, const QByteArray& bytes) { return failing ? QString() : keepBytesAside(p, bytes, 5); });
    defaults.keepStoredValueAside("record", "record.json");
    c.replace(defaults);
    defaults.set("other", std::int64_t{2});
    // The flush reports failure although the other value reached the file, because the record's
    // change is still outstanding.
    EXPECT_FALSE(defaults.flush());
    EXPECT_TRUE(defaults.lastWriteFailed());
    EXPECT_EQ(recordInFile(), original) << "the record is not replaced before it is kept";
    EXPECT_EQ(Defaults(file()).integer("other"), 2) << "the other values are written";
    EXPECT_TRUE(asideCopies(path("config/record.json")).isEmpty());

    failing = false;
    EXPECT_TRUE(defaults.flush()) << "the next flush tries the copy again";
    EXPECT_FALSE(defaults.lastWriteFailed());
    const QStringList copies = asideCopies(path("config/record.json"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(contents(copies.front()), c.copy);
    // Once the copy exists, the postponed assignment or removal goes through.
    EXPECT_NE(recordInFile(), original);
  }
}

// A real full disk and a real read-only folder, in a child process: the damaged record must
// survive both, then be kept aside by the first write that can, before that write replaces it.
TEST_F(DefaultsTest, ARecordThatCannotBeKeptAsideSurvivesAFullDiskAndAReadOnlyFolder) {
  // Lies apart from the result bits 1, 2 and 4 and from 32, so the parent can tell a fault that
  // could not be made from a failed check.
  constexpr int kFaultNotAvailable = 64;
  struct Case {
    const char* name;
    std::function<bool(const QString& folder)> fail;  // false: this fault cannot be made here
    std::function<bool(const QString& folder)> mend;
  };
  const Case cases[] = {
      {"full disk",
       [](const QString&) {
         // Every write beyond a few bytes fails with EFBIG, as on a full disk, until the limit goes.
         std::signal(SIGXFSZ, SIG_IGN);
         // Only the soft limit is lowered. The hard limit stays unlimited, because a process
         // without privileges could not raise it again when the fault is mended.
         const rlimit limit{16, RLIM_INFINITY};
         return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
       },
       [](const QString&) {
         const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
         return ::setrlimit(RLIMIT_FSIZE, &none) == 0;
       }},
      {"read-only folder",
       [](const QString& folder) {
         // Root ignores permission bits, so the folder is bound read-only in a mount namespace of
         // the child's own (of a user namespace of its own when it is not root).
         const QByteArray dir = QFile::encodeName(folder);
         // The first call needs privileges. Where it is refused, a user namespace of the child's
         // own supplies them for the mounts.
         if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
         // The order matters: making all mounts private keeps the changes out of the parent's
         // view, binding the folder onto itself turns it into a mount point, and only a mount
         // point can be remounted read-only.
         return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                ::mount(dir.constData(), dir.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                ::mount(nullptr, dir.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
       },
       [](const QString& folder) {
         const QByteArray dir = QFile::encodeName(folder);
         // Remounting without the read-only flag makes the same mount writable again.
         return ::mount(nullptr, dir.constData(), nullptr, MS_REMOUNT | MS_BIND, nullptr) == 0;
       }},
  };
  const QByteArray damaged(R"({"banner":{"playbackMode":"sideways","message":"my sign"}})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(path("config")).removeRecursively();
    {
      Defaults previous(file());
      previous.set("record", damaged);
    }
    const QByteArray before = contents(file());
    const QString folder = path("config");
    const auto end = runInChild([&] {
      // The store loads the damaged record before the fault is made, as a running program would
      // have.
      Defaults defaults(file());
      if (!c.fail(folder)) return kFaultNotAvailable;
      defaults.keepStoredValueAside("record", "record.json");
      defaults.set("record", QByteArray("new"));
      // Must be false: the record can be neither copied nor replaced during the fault.
      const bool flushedDuringFault = defaults.flush();
      // The file must still hold the damaged record; checked here, while the fault lasts.
      const bool recordKept = Defaults(file()).bytes("record") == damaged;
      if (!c.mend(folder)) return 32;
      // The same store tries again without a new assignment, so the pending change must have been
      // remembered.
      const bool flushedAfter = defaults.flush();
      // 0 when all is as it should be; else the bits say what is not.
      return (flushedDuringFault ? 1 : 0) | (recordKept ? 0 : 2) | (flushedAfter ? 0 : 4);
    });
    if (end.exitCode == kFaultNotAvailable) {
      GTEST_SKIP() << "cannot make a " << c.name << " here (no mount namespace or file size limit)";
    }
    ASSERT_EQ(end.exitCode, 0) << "1: flushed during the fault, 2: record replaced, 4: no flush after, 32: not mended";
    // The child's mounts are gone with it, but its files lie in the same folder on disk, so the
    // parent sees them.
    const QStringList copies = asideCopies(path("config/record.json"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(contents(copies.front()), damaged);
    EXPECT_EQ(Defaults(file()).bytes("record"), QByteArray("new"));
    EXPECT_NE(contents(file()), before);
  }
}

TEST_F(DefaultsTest, PendingAssignmentsAreWrittenBeforeTheStoreGoes) {
  struct Case {
    const char* name;
    std::function<void(std::unique_ptr<Defaults>&)> end;
  };
  const Case cases[] = {
      {"flush", [](auto& defaults) { EXPECT_TRUE(defaults->flush()); }},
      {"quit", [](auto&) { QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"); }},
      {"destruction", [](auto& defaults) { defaults.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(file());
    auto defaults = std::make_unique<Defaults>(file());
    defaults->set("kept", QStringLiteral("value"));
    c.end(defaults);
    // In the flush and quit cases the first store is still alive here, so its destructor cannot be
    // what wrote the value.
    EXPECT_EQ(Defaults(file()).string("kept"), QStringLiteral("value"));
  }
}

TEST_F(DefaultsTest, UnwritableFileKeepsValuesInMemoryAndIsLoggedAndToldOnce) {
  // A plain file stands where the folder should be. Unlike permission bits, this also stops root.
  const auto blockTheFolder = [this] {
    QFile plain(path("plain"));
    return plain.open(QIODevice::WriteOnly);
  };
  ASSERT_TRUE(blockTheFolder());
  Defaults defaults(path("plain/defaults.json"));  // its folder is a file
  StoreWarnings warnings;
  QSignalSpy told(&defaults, &Defaults::writeFailed);
  for (int i = 0; i < 3; ++i) {
    defaults.set("kept", true);
    EXPECT_FALSE(defaults.flush());
    EXPECT_TRUE(defaults.lastWriteFailed());
  }
  // Three failed flushes in a row give one warning and one signal, so a lasting fault does not
  // flood the log or the user.
  EXPECT_EQ(warnings.count(), 1);
  ASSERT_EQ(told.count(), 1);
  EXPECT_FALSE(told.front().front().toString().isEmpty());
  EXPECT_EQ(defaults.boolean("kept"), true);

  // With the file out of the way, the flush can create the folder and write the value kept in
  // memory.
  ASSERT_TRUE(QFile::remove(path("plain")));
  EXPECT_TRUE(defaults.flush());  // the next attempt writes what failed before
  EXPECT_FALSE(defaults.lastWriteFailed());
  EXPECT_EQ(Defaults(path("plain/defaults.json")).boolean("kept"), true);

  // Failing again after a success is told again.
  ASSERT_TRUE(QDir(path("plain")).removeRecursively());
  ASSERT_TRUE(blockTheFolder());
  defaults.set("kept", false);
  EXPECT_FALSE(defaults.flush());
  // The success in between reset the notice, so this failure counts as a new one and brings the
  // total to two.
  EXPECT_EQ(told.count(), 2);
}

TEST_F(DefaultsTest, AWriteOnAFullDiskIsReportedAndKeepsTheOldFile) {
  writePlainly(R"({"kept": 1})");
  const auto end = runInChild([&] {
    Defaults defaults(file());
    StoreWarnings warnings;
    // Set after the store has loaded, so the four-byte limit affects its writes alone.
    if (!testing::limitFileSize(4, /*failWrites=*/true)) return 8;
    defaults.set("kept", std::int64_t{2});
    const bool flushed = defaults.flush();
    // A second failure, which must not bring the warnings to two.
    defaults.set("kept", std::int64_t{3});
    defaults.flush();
    // 0 when all is as it should be; else the bits say what is not.
    return (flushed ? 1 : 0) | (defaults.lastWriteFailed() ? 0 : 2) | (warnings.count() == 1 ? 0 : 4);
  });
  EXPECT_EQ(end.exitCode, 0) << "1: flush succeeded, 2: no failure reported, 4: not one warning, 8: no limit";
  EXPECT_EQ(contents(file()), R"({"kept": 1})");
  // The failed attempts must also have removed their temporaries.
  EXPECT_EQ(configFolder(), QStringList{"defaults.json"});
}

TEST_F(DefaultsTest, AWriteKilledMidwayLeavesNothingBehindAfterTheNextStart) {
  {
    Defaults defaults(file());
    defaults.set("kept", true);
  }
  const QByteArray before = contents(file());
  const auto end = runInChild([&] {
    Defaults defaults(file());
    // 4096 characters far exceed the 16-byte limit, so the signal strikes while the temporary is
    // being written.
    defaults.set("large", QString(4096, QLatin1Char('x')));
    if (!testing::limitFileSize(16, /*failWrites=*/false)) return 1;
    defaults.flush();
    return 0;
  });
  ASSERT_EQ(end.signal, SIGXFSZ);
  // The settings file and the abandoned temporary. Without the second, the clean-up below would
  // prove nothing.
  ASSERT_EQ(configFolder().size(), 2) << "the killed write left no temporary";

  Defaults restarted(file());
  // Nothing has been assigned or flushed since construction, so opening the store is what removed
  // the temporary.
  EXPECT_EQ(configFolder(), QStringList{"defaults.json"});
  EXPECT_EQ(contents(file()), before);
  EXPECT_EQ(restarted.boolean("kept"), true);
}

}  // namespace
}  // namespace lumivane
