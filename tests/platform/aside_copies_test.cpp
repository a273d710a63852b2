/*
 * Checks how a damaged file is moved aside under a name made of its own name, a UTC time and, when
 * that is taken, a counter. moveFileAside does the move and then drops the oldest copies beyond a
 * limit, while asideCopies lists the copies oldest first. The tests pass the time in, so the names
 * are predictable.
 */
#include "platform/aside_copies.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace lumivane {
namespace {

namespace fs = std::filesystem;

class AsideCopiesTest : public testing::TempDirTest {
 protected:
  QString file() const { return path("settings.json"); }

  static void writePlainly(const QString& name, const QByteArray& bytes) {
    QFile out(name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  static QByteArray contents(const QString& name) {
    QFile in(name);
    // The marker text keeps a file that cannot be opened apart from an empty one.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
  }
  QList<QByteArray> asideContents() const {
    QList<QByteArray> all;
    for (const auto& copy : asideCopies(file())) all.push_back(contents(copy));
    return all;
  }
};

TEST_F(AsideCopiesTest, CopiesGetDistinctNamesAndOnlyTheNewestAreKept) {
  const QDateTime second = QDateTime::fromString("2026-12-14T09:55:00Z", Qt::ISODate);
  struct Step {
    QDateTime now;
    const char* expectedName;
    QList<QByteArray> expectedCopies;  // oldest first
  };
  // With a limit of 2, each step's content is its number. Step 3 drops copy 1, whose plain name
  // becomes free, yet step 4 takes -3 because reusing the plain name would sort it before -2. In
  // step 5 the new copy sorts oldest by its time, so dropping strictly from the front would delete
  // it; copy 3 goes instead.
  const Step steps[] = {
      {second, "settings.json.corrupt-20261214T095500Z", {"1"}},
      {second, "settings.json.corrupt-20261214T095500Z-1", {"1", "2"}},
      {second, "settings.json.corrupt-20261214T095500Z-2", {"2", "3"}},
      // The first name of that second is free again, but a new copy must still sort newest.
      {second, "settings.json.corrupt-20261214T095500Z-3", {"3", "4"}},
      // The clock went back: the copy just made is kept all the same.
      {second.addSecs(-3600), "settings.json.corrupt-20261214T085500Z", {"5", "4"}},
  };
  int number = 0;
  for (const auto& step : steps) {
    const QByteArray damaged = QByteArray::number(++number);
    SCOPED_TRACE(damaged.toStdString());
    writePlainly(file(), damaged);
    // Others may read the original, so the owner-only check below proves that the copy's
    // permissions were narrowed.
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);

    const QString aside = moveFileAside(file(), 2, step.now);
    EXPECT_EQ(QFileInfo(aside).fileName(), step.expectedName);
    EXPECT_EQ(contents(aside), damaged);
    EXPECT_EQ(fs::status(aside.toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(QFileInfo::exists(file()));
    EXPECT_EQ(asideContents(), step.expectedCopies);
  }
}

TEST_F(AsideCopiesTest, CopiesAreOrderedByTimeThenCounterAndOthersIgnored) {
  // The counters 9 and 10 tell number order from text order: as text, -10 would come before -9.
  const QStringList names{"settings.json.corrupt-20261214T095500Z-10", "settings.json.corrupt-20261214T095500Z-9",
                          "settings.json.corrupt-20261214T095500Z", "settings.json.corrupt-20251231T235959Z",
                          // not aside copies of this file
                          "settings.json.corrupt", "settings.json.corrupt-yesterday",
                          "other.json.corrupt-20261214T095500Z"};
  for (const auto& name : names) writePlainly(path(name), "x");
  const QStringList expected{
      path("settings.json.corrupt-20251231T235959Z"), path("settings.json.corrupt-20261214T095500Z"),
      path("settings.json.corrupt-20261214T095500Z-9"), path("settings.json.corrupt-20261214T095500Z-10")};
  EXPECT_EQ(asideCopies(file()), expected);
}

TEST_F(AsideCopiesTest, AFileThatCannotBeMovedLeavesTheCopiesAlone) {
  const QDateTime now = QDateTime::fromString("2026-12-14T09:55:00Z", Qt::ISODate);
  for (int i = 0; i < 2; ++i) {
    writePlainly(file(), "damaged");
    ASSERT_FALSE(moveFileAside(file(), 2, now.addSecs(i)).isEmpty());
  }
  // The limit of 1 is below the two copies present, so trimming despite the failed move would show
  // up as a missing copy.
  EXPECT_TRUE(moveFileAside(file(), 1, now.addSecs(2)).isEmpty());  // nothing there to move
  EXPECT_EQ(asideCopies(file()).size(), 2);
}

}  // namespace
}  // namespace lumivane
