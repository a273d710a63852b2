/*
 * Follows a show from its asset record to a decoded recording. The resolver asks the bundle and
 * then the installed recordings for the bytes of an id, takes only bytes whose size and SHA-256
 * match the record, and decodes them. The resolution on top of it remembers artifacts and failures
 * and compares the show's duration with the recording's. The fixture points both places at a
 * temporary folder and counts the calls to each provider, so an unchanged count is the proof that
 * an answer came from memory.
 */
#include "effects/recordings/baked_show_resolution.h"

#include "platform/bundle.h"
#include "platform/sha256.h"
#include "support/lmrt_writer.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

using namespace testing;
using Decoder = LmvnRuntimeDecoder;

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // The old value and its presence are read in the initialisers, before the body overwrites the
  // variable. The name is kept as a bare pointer, so the string passed in must outlive the object.
  ScopedEnvironment(const char* name, const QString& value)
      : name_(name), saved_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, QFile::encodeName(value));
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, saved_);
    } else {
      qunsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps after something else had set it.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
  // qgetenv returns an empty array both for an unset variable and for an empty one. This flag
  // tells them apart, so that an unset variable is removed again and not left behind empty.
  bool had_;
};

// A recording of `frames` frames of one cell at 30 fps whose header claims `duration`; stored
// rather than compressed, so that its size does not depend on the drive.
QByteArray recordingBytes(int frames, std::uint8_t drive = 1, std::optional<double> duration = std::nullopt) {
  LmrtCell cell;
  cell.drive = drive;
  // The key frame is always present, so asking for fewer than one frame still gives one. The delta
  // frames that follow change no cell.
  std::vector<LmrtRecord> records = {lmrtKeyFrame(0, {cell})};
  while (static_cast<int>(records.size()) < frames) records.push_back(lmrtDeltaFrame(lmrt::kDrive, {}));
  LmrtFile file = lmrtRecording(1, 1, 30, 0, records);
  if (duration) file.header["duration"] = *duration;
  file.level = 0;
  return file.bytes();
}

// Size and digest come from the bytes passed in, not from any file on disk. A test can therefore
// ask for one recording while another is installed under the same id.
BakedShow showOf(const std::string& id, const QByteArray& bytes, double duration) {
  BakedShow show;
  show.asset.id = id;
  show.asset.bytes = bytes.size();
  show.asset.sha256 = sha256HexDigest(bytes).toStdString();
  show.duration = duration;
  return show;
}

// Turns either outcome into one string, so a single comparison tells a decoded recording from a
// failure and also shows which failure it was.
std::string describe(const Decoder::Result<Decoder::Artifact>& result) {
  if (const auto* artifact = std::get_if<Decoder::Artifact>(&result)) {
    return std::to_string(artifact->header.frames) + " frames";
  }
  return std::get<Decoder::Failure>(result).code;
}

// A bundle and a data directory of their own, and the shared providers over them, counted.
class BakedShowResolutionTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(path("bundle")));
    ASSERT_TRUE(QDir().mkpath(path("data/lumivane/RuntimeAssets")));
  }

  void write(const QString& file, const QByteArray& bytes) {
    QFile out(path(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  void writeBundle(const std::string& id, const QByteArray& bytes) {
    write(QStringLiteral("bundle/%1.lmvn").arg(QString::fromStdString(id)), bytes);
  }
  void writeRuntime(const std::string& id, const QByteArray& bytes) {
    write(QStringLiteral("data/lumivane/RuntimeAssets/%1.lmvn").arg(QString::fromStdString(id)), bytes);
  }

  // The providers are asked in the order listed, bundle first. The counters count calls, even
  // those that find no file. The lambdas hold a pointer to the fixture, so the resolver must not
  // outlive the test.
  LmvnBakedAssetResolver countedResolver() {
    return LmvnBakedAssetResolver({[this](const std::string& id, std::int64_t maxBytes) {
                                     ++bundleReads_;
                                     return LmvnBakedAssetResolver::bundleProvider(id, maxBytes);
                                   },
                                   [this](const std::string& id, std::int64_t maxBytes) {
                                     ++runtimeReads_;
                                     return LmvnBakedAssetResolver::runtimeAssetsProvider(id, maxBytes);
                                   }});
  }

  // Both variables are set while the fixture is being constructed, before SetUp creates the
  // folders. They are restored when the fixture is destroyed, after the test body and its local
  // resolvers are gone.
  ScopedEnvironment bundle_{Bundle::kResourceDirVariable, path("bundle")};
  ScopedEnvironment data_{"XDG_DATA_HOME", path("data")};
  int bundleReads_ = 0;
  int runtimeReads_ = 0;
};

TEST_F(BakedShowResolutionTest, TheBundleComesFirstAndAMismatchFallsThrough) {
  // The drive value changes the content but not the length, which gives two files that only their
  // digest can tell apart. The extra frame of the third makes it differ in size as well.
  const QByteArray inBundle = recordingBytes(1, 1);
  const QByteArray sameSizeOtherDigest = recordingBytes(1, 2);
  const QByteArray otherSize = recordingBytes(2);
  ASSERT_EQ(inBundle.size(), sameSizeOtherDigest.size());
  ASSERT_NE(inBundle.size(), otherSize.size());
  writeBundle("clip", inBundle);
  writeRuntime("clip", sameSizeOtherDigest);
  writeBundle("sized", inBundle);
  writeRuntime("sized", otherSize);
  const LmvnBakedAssetResolver resolver = countedResolver();

  const auto fromBundle = resolver.resolve(showOf("clip", inBundle, 1.0 / 30));
  ASSERT_TRUE(std::holds_alternative<Decoder::Artifact>(fromBundle));
  // Block 1 of the key frame holds the single cell's drive, so its byte shows which of the two
  // files was decoded.
  EXPECT_EQ(std::get<Decoder::Artifact>(fromBundle).records[0].blocks.at(1), QByteArray(1, '\1'));
  EXPECT_EQ(runtimeReads_, 0);

  // The bundle's file has the right size here, so the digest alone sends the search on to the
  // installed recording.
  const auto byDigest = resolver.resolve(showOf("clip", sameSizeOtherDigest, 1.0 / 30));
  ASSERT_TRUE(std::holds_alternative<Decoder::Artifact>(byDigest));
  EXPECT_EQ(std::get<Decoder::Artifact>(byDigest).records[0].blocks.at(1), QByteArray(1, '\2'));
  EXPECT_EQ(describe(resolver.resolve(showOf("sized", otherSize, 2.0 / 30))), "2 frames");

  // An upper-case digest names no file.
  BakedShow upper = showOf("clip", inBundle, 1.0 / 30);
  upper.asset.sha256 = QString::fromStdString(upper.asset.sha256).toUpper().toStdString();
  EXPECT_EQ(describe(resolver.resolve(upper)), "asset.missing");
}

TEST_F(BakedShowResolutionTest, AFileThatMatchesButDoesNotDecodeEndsTheSearch) {
  // The record is built from these very bytes, so size and digest both match and only the decoding
  // can fail.
  const QByteArray broken = "LMRX and nothing else";
  writeBundle("broken", broken);
  writeRuntime("broken", broken);
  const LmvnBakedAssetResolver resolver = countedResolver();
  // The decoder's own code is reported and not a missing asset. The identical installed copy is
  // never asked for, since a match settles which file was meant.
  EXPECT_EQ(describe(resolver.resolve(showOf("broken", broken, 1))), "container.magic");
  EXPECT_EQ(runtimeReads_, 0);
}

TEST_F(BakedShowResolutionTest, IdsThatCouldNameAnotherFileAreMissing) {
  // A file one folder up from the installed recordings, and one hidden among them.
  const QByteArray bytes = recordingBytes(1);
  write(QStringLiteral("data/lumivane/escape.lmvn"), bytes);
  writeRuntime(".hidden", bytes);
  writeRuntime("a-b_c.1", bytes);
  const LmvnBakedAssetResolver resolver = countedResolver();
  // The ids try parent folders, a leading dot, an empty name, a space, a non-ASCII letter, a
  // backslash and an embedded NUL. The last needs its length given, because a plain C string would
  // end after the "a".
  for (const std::string& id : std::vector<std::string>{"../escape", ".hidden", "", "RuntimeAssets/../../escape",
                                                        "two words", "caf\xc3\xa9", "a\\b", std::string("a\0b", 3)}) {
    EXPECT_EQ(describe(resolver.resolve(showOf(id, bytes, 1.0 / 30))), "asset.missing") << id;
    // The provider is called directly here, past the counters, to show that it refuses such ids by
    // itself and does not rely on the resolver.
    EXPECT_FALSE(LmvnBakedAssetResolver::runtimeAssetsProvider(id, 1 << 20)) << id;
  }
  // The resolver turned each id down before asking either provider.
  EXPECT_EQ(bundleReads_ + runtimeReads_, 0);
  // Letters, digits, hyphens, underscores and a dot that does not lead are all accepted, so the
  // refusals above are not simply a folder that cannot be read.
  EXPECT_EQ(describe(resolver.resolve(showOf("a-b_c.1", bytes, 1.0 / 30))), "1 frames");
}

TEST_F(BakedShowResolutionTest, ProvidersReadOnlyRegularFilesAndNoMoreThanAsked) {
  ASSERT_TRUE(QDir().mkpath(path("data/lumivane/RuntimeAssets/folder.lmvn")));
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here. A
  // provider that simply opened the path would hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("data/lumivane/RuntimeAssets/pipe.lmvn")).constData(), 0600), 0);
  writeRuntime("long", QByteArray(100, 'x'));
  writeBundle("long", QByteArray(100, 'y'));

  EXPECT_FALSE(LmvnBakedAssetResolver::runtimeAssetsProvider("folder", 10));
  EXPECT_FALSE(LmvnBakedAssetResolver::runtimeAssetsProvider("pipe", 10));  // returns at once
  EXPECT_FALSE(LmvnBakedAssetResolver::runtimeAssetsProvider("absent", 10));
  // The limit cuts the read short and is no reason to fail: 11 bytes of 100 come back. A limit
  // above the file's size gives the whole file.
  EXPECT_EQ(LmvnBakedAssetResolver::runtimeAssetsProvider("long", 11), QByteArray(11, 'x'));
  EXPECT_EQ(LmvnBakedAssetResolver::runtimeAssetsProvider("long", 1000), QByteArray(100, 'x'));
  // A limit of zero still finds the file and gives an empty array, which is not the same as the
  // absent result above.
  EXPECT_EQ(LmvnBakedAssetResolver::bundleProvider("long", 0), QByteArray());

  // No recording can be larger than the decoder reads: nothing is asked for such a record.
  BakedShow huge = showOf("long", QByteArray(100, 'x'), 1);
  // One byte past the limit is enough. The refusal rests on the size in the record, so it comes
  // before any provider is called.
  huge.asset.bytes = Decoder::kMaxFileBytes + 1;
  const LmvnBakedAssetResolver resolver = countedResolver();
  EXPECT_EQ(describe(resolver.resolve(huge)), "container.length");
  EXPECT_EQ(bundleReads_ + runtimeReads_, 0);
}

TEST_F(BakedShowResolutionTest, TheShowsDurationMustMatchTheRecordingWithin1Millisecond) {
  // Ninety frames at 30 fps last 3.0 seconds, but the header claims 3.0008, and the cases below
  // show that the header is what counts.
  const QByteArray bytes = recordingBytes(90, 1, 3.0008);
  writeRuntime("timed", bytes);
  BakedShowResolution resolution(countedResolver());
  struct Case {
    double showDuration;
    bool plays;
  };
  // Against 3.0008, a show of 3.0017 is 0.9 ms off and plays, while 2.9997 is 1.1 ms off and does
  // not, although it lies closer to 3.0. The last case plays after several refusals, so a wrong
  // duration spoils the answer for that show only and not the recording.
  for (const Case& c :
       std::vector<Case>{{3.0, true}, {3.0017, true}, {2.9997, false}, {3.002, false}, {3.002, false}, {3.0, true}}) {
    EXPECT_EQ(resolution.resolve(showOf("timed", bytes, c.showDuration)) != nullptr, c.plays) << c.showDuration;
  }
  EXPECT_EQ(runtimeReads_, 1);  // decoded once, whatever the shows asked
}

TEST_F(BakedShowResolutionTest, AFailureIsRememberedWithoutTouchingAFileAgain) {
  const QByteArray bytes = recordingBytes(1);
  BakedShowResolution resolution(countedResolver());
  const BakedShow show = showOf("late", bytes, 1.0 / 30);
  // Nothing is installed yet, so both providers are asked once and the failure is remembered.
  EXPECT_EQ(resolution.resolve(show), nullptr);
  EXPECT_EQ(bundleReads_, 1);
  EXPECT_EQ(runtimeReads_, 1);

  writeRuntime("late", bytes);  // installed while running: seen after a restart
  EXPECT_EQ(resolution.resolve(show), nullptr);
  EXPECT_EQ(bundleReads_, 1);
  EXPECT_EQ(runtimeReads_, 1);
}

TEST_F(BakedShowResolutionTest, ShowsSharingAnIdKeepTheOutcomeOfTheirOwnRecording) {
  const QByteArray installed = recordingBytes(1, 1);
  const QByteArray other = recordingBytes(2, 1);
  writeRuntime("shared", installed);
  BakedShowResolution resolution(countedResolver());

  // A show of a recording that is not installed fails first...
  EXPECT_EQ(resolution.resolve(showOf("shared", other, 2.0 / 30)), nullptr);
  // ...without failing the installed one, which resolves and stays resolved...
  const auto artifact = resolution.resolve(showOf("shared", installed, 1.0 / 30));
  ASSERT_NE(artifact, nullptr);
  EXPECT_EQ(artifact->header.frames, 1);
  // ...without lending its artifact to a show of another digest or size.
  BakedShow otherDigest = showOf("shared", installed, 1.0 / 30);
  otherDigest.asset.sha256 = sha256HexDigest(other).toStdString();
  EXPECT_EQ(resolution.resolve(otherDigest), nullptr);
  BakedShow otherSize = showOf("shared", installed, 1.0 / 30);
  otherSize.asset.bytes += 1;
  EXPECT_EQ(resolution.resolve(otherSize), nullptr);
  // The same pointer comes back, so the failures in between did not displace the recording that
  // had been resolved.
  EXPECT_EQ(resolution.resolve(showOf("shared", installed, 1.0 / 30)), artifact);
}

TEST_F(BakedShowResolutionTest, KeepsTheMostRecentlyUsedRecordingsThatFitItsBudget) {
  // Three recordings of one size in memory; the budget holds two of them.
  const QByteArray a = recordingBytes(3, 1), b = recordingBytes(3, 2), c = recordingBytes(3, 3);
  writeRuntime("a", a);
  writeRuntime("b", b);
  writeRuntime("c", c);
  // Decoding directly gives the size in memory without touching the counters or the cache under
  // test.
  const auto memoryOf = [](const QByteArray& bytes) {
    return std::get<Decoder::Artifact>(Decoder::decode(bytes)).memoryBytes();
  };
  ASSERT_EQ(memoryOf(a), memoryOf(c));
  // The budget is two and a half recordings, so two fit with room to spare and a third always
  // pushes one out.
  BakedShowResolution resolution(countedResolver(), 2 * memoryOf(a) + memoryOf(a) / 2);
  const auto play = [&](const std::string& id, const QByteArray& bytes) {
    return resolution.resolve(showOf(id, bytes, 3.0 / 30));
  };

  const auto first = play("a", a);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(play("b", b), nullptr);
  // An equal pointer and an unchanged read count show a cache hit. The hit also renews a, which
  // leaves b as the one to drop next.
  EXPECT_EQ(play("a", a), first);  // a is now the more recently used
  EXPECT_EQ(runtimeReads_, 2);
  EXPECT_EQ(resolution.cachedBytes(), 2 * memoryOf(a));

  ASSERT_NE(play("c", c), nullptr);  // b goes
  EXPECT_EQ(runtimeReads_, 3);
  EXPECT_EQ(resolution.cachedBytes(), 2 * memoryOf(a));
  // This hit makes c the least recently used, so reloading b below drops c, and a is still there
  // at the end.
  EXPECT_EQ(play("a", a), first);
  EXPECT_EQ(runtimeReads_, 3);
  ASSERT_NE(play("b", b), nullptr);  // decoded again, and c goes
  EXPECT_EQ(runtimeReads_, 4);
  EXPECT_EQ(play("a", a), first);
  EXPECT_EQ(runtimeReads_, 4);
}

TEST_F(BakedShowResolutionTest, ARecordingBeyondTheWholeBudgetPlaysWithoutBeingKept) {
  const QByteArray bytes = recordingBytes(3);
  writeRuntime("large", bytes);
  const std::int64_t memory = std::get<Decoder::Artifact>(Decoder::decode(bytes)).memoryBytes();
  // One byte short of what the recording needs, so it cannot be kept even when the cache is empty.
  BakedShowResolution resolution(countedResolver(), memory - 1);
  EXPECT_NE(resolution.resolve(showOf("large", bytes, 3.0 / 30)), nullptr);
  EXPECT_NE(resolution.resolve(showOf("large", bytes, 3.0 / 30)), nullptr);
  // Each play had to read the file again, and nothing is charged to the cache in between.
  EXPECT_EQ(runtimeReads_, 2);
  EXPECT_EQ(resolution.cachedBytes(), 0);
}

TEST_F(BakedShowResolutionTest, RemembersOnlyTheMostRecentFailures) {
  const QByteArray bytes = recordingBytes(1);
  BakedShowResolution resolution(countedResolver());
  // Each index gives an id of its own, and so a separate failure to remember.
  const auto missing = [&](std::size_t i) { return showOf("missing-" + std::to_string(i), bytes, 1.0 / 30); };
  for (std::size_t i = 0; i < BakedShowResolution::kMaxRememberedFailures; ++i) {
    EXPECT_EQ(resolution.resolve(missing(i)), nullptr);
  }
  const int reads = runtimeReads_;
  // Being asked again also renews this failure, so entry 1 is now the oldest and is the one to
  // give way when a new failure arrives.
  EXPECT_EQ(resolution.resolve(missing(0)), nullptr);  // still remembered: nothing is read
  EXPECT_EQ(runtimeReads_, reads);
  EXPECT_EQ(resolution.resolve(missing(BakedShowResolution::kMaxRememberedFailures)), nullptr);
  EXPECT_EQ(runtimeReads_, reads + 1);
  // The least recently asked failure was forgotten to make room, and is looked for again.
  EXPECT_EQ(resolution.resolve(missing(1)), nullptr);
  EXPECT_EQ(runtimeReads_, reads + 2);
}

TEST(BakedArtifactMemoryTest, CountsEveryBlockAndItsBookkeeping) {
  LmrtCell lit;
  lit.drive = 9;
  const auto memoryOf = [](const std::vector<LmrtRecord>& records) {
    LmrtFile file = lmrtRecording(4, 4, 30, 0, records);
    return std::get<Decoder::Artifact>(Decoder::decode(file.bytes())).memoryBytes();
  };
  // Sixteen cells fill the 4 by 4 grid. The two recordings differ only in the trailing delta
  // frame, so subtracting their sizes leaves the cost of that one record.
  const std::int64_t one = memoryOf({lmrtKeyFrame(0, std::vector<LmrtCell>(16, lit))});
  const std::int64_t two =
      memoryOf({lmrtKeyFrame(0, std::vector<LmrtCell>(16, lit)), lmrtDeltaFrame(lmrt::kDrive, {})});
  // A key frame's four blocks hold 16 × (1 + 3 + 1) + 2 bytes.
  EXPECT_GE(one, 16 * 5 + 2);
  // Even an empty delta frame costs its record and one block's bookkeeping.
  EXPECT_GT(two - one, static_cast<std::int64_t>(sizeof(Decoder::Record)));
}

}  // namespace
}  // namespace lumivane
