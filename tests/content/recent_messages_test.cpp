/*
 * Tests the list of recent messages, kept as a JSON array of strings under one key of the settings
 * store. Loading cleans the list in memory and writes nothing, while recording, removing and
 * clearing store the result. Texts that are canonically equivalent count as one entry, and the
 * list holds at most thirty, newest first. A stored value that cannot be read loads as an empty
 * list, and its bytes must be copied to a file beside the settings before a new list may replace
 * them.
 */
#include "content/recent_messages.h"

#include "content_fixture.h"

#include "platform/aside_copies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace lumivane {
namespace {

// "m1", "m2", ... "m<count>".
QStringList numbered(int count) {
  QStringList result;
  for (int i = 1; i <= count; ++i) result << QStringLiteral("m%1").arg(i);
  return result;
}

// Builds the exact bytes the list is expected to store, in the compact form of dump, so {"a", "b"}
// gives ["a","b"]. The conversion to UTF-8 matters because JSON text is written in it.
std::string jsonArray(const QStringList& messages) {
  Json json = Json::array();
  for (const QString& m : messages) json.push_back(m.toStdString());
  return json.dump();
}

// The same word with é as one code point and as e plus a combining accent. QString's == tells them
// apart, so the tests can see which spelling was kept.
const QString kComposed = QStringLiteral("Caf\u00E9");
const QString kDecomposed = QStringLiteral("Cafe\u0301");

class RecentMessagesTest : public testing::ContentTest {
 protected:
  // Writes the given list as it is, without cleaning, before the constructor loads it. Without an
  // argument it loads whatever the test has stored.
  RecentMessages& makeRecents(const std::optional<QStringList>& stored = std::nullopt) {
    if (stored) storeBytes(RecentMessages::kDefaultsKey, jsonArray(*stored));
    recents_ = std::make_unique<RecentMessages>(*defaults_);
    return *recents_;
  }
  std::string stored() const { return storedBytes(RecentMessages::kDefaultsKey); }

  std::unique_ptr<RecentMessages> recents_;
};

TEST_F(RecentMessagesTest, LoadingCleansTheStoredListWithoutWritingIt) {
  struct Case {
    const char* name;
    std::string bytes;
    QStringList expected;
  };
  // The limit applies after cleaning: two blanks and m1 to m31 leave 31 entries, cut to m1 to m30.
  // Of equivalent entries the first stays, in its own spelling. One element that is not a string
  // makes the whole list unreadable, so ["one",2] gives nothing and not "one".
  const Case cases[] = {
      {"empty and repeated entries", jsonArray({"one", "", "two", "one"}), {"one", "two"}},
      {"entries normalised", jsonArray({"  a   b ", "\n\nline\n\n"}), {"a b", "line"}},
      {"a later canonically equivalent copy", jsonArray({kDecomposed, kComposed}), {kDecomposed}},
      {"forty entries", jsonArray(numbered(40)), numbered(30)},
      {"thirty after dropping blanks", jsonArray(QStringList{" ", " "} + numbered(31)), numbered(30)},
      {"not an array", R"({"0":"one"})", {}},
      {"an element that is not a string", R"(["one",2])", {}},
      {"not JSON", "one, two", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    storeBytes(RecentMessages::kDefaultsKey, c.bytes);
    // Attached after the bytes are stored, so it counts only writes made by loading.
    QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
    EXPECT_EQ(makeRecents().messages(), c.expected);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(stored(), c.bytes);
  }
  freshDefaults();
  EXPECT_TRUE(makeRecents().messages().isEmpty());
  // Loading an absent list must not create one.
  EXPECT_EQ(stored(), "<missing>");
}

TEST_F(RecentMessagesTest, AnUnreadableListIsReplacedOnlyOnceItIsKeptAside) {
  struct Case {
    const char* name;
    std::function<void(Defaults&)> store;
    QByteArray copy;
  };
  const Case cases[] = {
      {"damaged data", [](Defaults& d) { d.set(RecentMessages::kDefaultsKey, QByteArray(R"(["one",2])")); },
       R"(["one",2])"},
      {"a JSON string", [](Defaults& d) { d.set(RecentMessages::kDefaultsKey, QStringLiteral(R"(["one"])")); },
       R"(["one"])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    c.store(*defaults_);
    // The unreadable value has to be in the file before anything is recorded, because the test
    // later checks that it is still there.
    ASSERT_TRUE(defaults_->flush());
    // The disk is full until the second change.
    bool diskFull = true;
    // The empty string returned stands for a copy that could not be made. The flag is captured by
    // reference, so clearing it later lets the same writer succeed.
    defaults_->setAsideWriter(
        [&](const QString& p, const QByteArray& bytes) { return diskFull ? QString() : keepBytesAside(p, bytes, 5); });
    const QString asidePath = QFileInfo(defaults_->filePath()).dir().filePath(RecentMessages::kAsideName);
    for (const QString& copy : asideCopies(asidePath)) QFile::remove(copy);  // the last case's
    RecentMessages& recents = makeRecents();
    EXPECT_TRUE(recents.messages().isEmpty());
    recents.record(QStringLiteral("new"));
    // Without the copy the flush fails, and the new list stays in memory only.
    EXPECT_FALSE(defaults_->flush());
    EXPECT_TRUE(asideCopies(asidePath).isEmpty());
    // A second store shows what the file holds, not what defaults_ has in memory. One case stored
    // bytes and the other a string, so the check tries bytes first and then the string.
    Defaults onDisk(defaults_->filePath());
    EXPECT_EQ(onDisk.bytes(RecentMessages::kDefaultsKey)
                  .value_or(onDisk.string(RecentMessages::kDefaultsKey).value_or(QString()).toUtf8()),
              c.copy)
        << "the file still holds the unreadable list";

    diskFull = false;
    recents.record(QStringLiteral("newer"));
    ASSERT_TRUE(defaults_->flush());
    const QStringList copies = asideCopies(asidePath);
    ASSERT_EQ(copies.size(), 1);
    QFile copy(copies.front());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), c.copy);
    // "new" was recorded while the copy was failing and is still in the list, behind "newer".
    EXPECT_EQ(RecentMessages(*defaults_).messages(), (QStringList{"newer", "new"}));
  }
}

TEST_F(RecentMessagesTest, RecordingPutsTheNormalisedTextFirstOnceAndStoresTheList) {
  struct Case {
    const char* name;
    QStringList before;
    QString text;
    QStringList after;
  };
  // Recording "new" on a full list pushes out m30, while recording m30 itself only moves it and
  // leaves m1 to m29 behind it. When an equivalent entry exists, the spelling just recorded takes
  // its place.
  const Case cases[] = {
      {"new text", {"a", "b"}, "c", {"c", "a", "b"}},
      {"second moves to the front", {"a", "b", "c"}, "b", {"b", "a", "c"}},
      {"spaces cleaned", {"a"}, "  hello   there ", {"hello there", "a"}},
      {"cleaned form moves the entry", {"a", "hello there"}, "hello there", {"hello there", "a"}},
      {"canonical equivalent replaces", {"a", kComposed}, kDecomposed, {kDecomposed, "a"}},
      {"only white space", {"a", "b"}, " \n\t ", {"a", "b"}},
      {"31st text drops the oldest", numbered(30), "new", QStringList{"new"} + numbered(29)},
      {"known text keeps thirty", numbered(30), "m30", QStringList{"m30"} + numbered(29)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    RecentMessages& recents = makeRecents(c.before);
    QSignalSpy writes(defaults_.get(), &Defaults::valueChanged);
    recents.record(c.text);
    EXPECT_EQ(recents.messages(), c.after);
    EXPECT_EQ(writes.count(), 1);  // also when nothing changed
    EXPECT_EQ(stored(), jsonArray(c.after));
  }
}

TEST_F(RecentMessagesTest, RecordingStoresTheCleanedListEvenWhenTheTextIsBlank) {
  // Loading does not write, so the cleaned form reaches the store with the next call that does,
  // even if that call adds nothing.
  storeBytes(RecentMessages::kDefaultsKey, jsonArray({" a ", "a", ""}));
  RecentMessages& recents = makeRecents();
  recents.record("   ");
  EXPECT_EQ(stored(), jsonArray({"a"}));
}

TEST_F(RecentMessagesTest, RemovingTakesEveryEquivalentEntryAndStoresTheCleanedList) {
  RecentMessages& recents = makeRecents(QStringList{kComposed, "b"});
  recents.remove(kDecomposed);
  EXPECT_EQ(recents.messages(), QStringList({"b"}));
  EXPECT_EQ(stored(), jsonArray({"b"}));

  // The text is matched as given, not normalised.
  recents.remove(" b ");
  EXPECT_EQ(recents.messages(), QStringList({"b"}));

  freshDefaults();
  storeBytes(RecentMessages::kDefaultsKey, jsonArray({" x ", "x", "y"}));
  // Nothing is removed, yet the list is stored, and with it the cleaning done on loading: " x "
  // and "x" have become one entry.
  makeRecents().remove("absent");
  EXPECT_EQ(stored(), jsonArray({"x", "y"}));
}

TEST_F(RecentMessagesTest, ClearingStoresAnEmptyArray) {
  RecentMessages& recents = makeRecents(QStringList{"a", "b"});
  QSignalSpy changes(&recents, &RecentMessages::didChange);
  recents.clear();
  EXPECT_TRUE(recents.messages().isEmpty());
  // The key stays, with an empty array under it.
  EXPECT_EQ(stored(), "[]");
  EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace lumivane
