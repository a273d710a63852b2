#include "platform/defaults.h"

#include "support/temp_dir.h"

#include <QFile>
#include <QSignalSpy>

#include <cmath>
#include <filesystem>
#include <limits>

namespace lumivane {
namespace {

class DefaultsTest : public testing::TempDirTest {
 protected:
  QString file() const { return path("config/defaults.json"); }
};

TEST_F(DefaultsTest, EveryValueTypeSurvivesAReload) {
  {
    Defaults defaults(file());
    defaults.set("flag", true);
    defaults.set("count", std::int64_t{-42});
    defaults.set("ratio", 1.0);  // a whole double must stay a double
    defaults.set("name", QStringLiteral("Grüße \"quoted\""));
    defaults.set("blob", QByteArray("\x00\x01\xff", 3));
    defaults.set("list", QStringList{"a", "", "ü"});
  }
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
  EXPECT_EQ(reloaded.value("macLANRemoteEnabled"), std::nullopt);

  reloaded.registerDefaults({{"macLANRemoteEnabled", true}});
  reloaded.set("macLANRemoteEnabled", false);
  EXPECT_EQ(reloaded.boolean("macLANRemoteEnabled"), false);  // stored beats registered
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
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).toString(), "a");
  EXPECT_EQ(spy.at(1).at(0).toString(), "b");
  EXPECT_EQ(spy.at(2).at(0).toString(), "a");
}

TEST_F(DefaultsTest, NonFiniteNumbersAreRefused) {
  Defaults defaults(file());
  defaults.set("ratio", 0.5);
  defaults.set("ratio", std::numeric_limits<double>::quiet_NaN());
  defaults.set("ratio", std::numeric_limits<double>::infinity());
  EXPECT_EQ(defaults.number("ratio"), 0.5);
  Defaults reloaded(file());
  EXPECT_EQ(reloaded.number("ratio"), 0.5);
}

TEST_F(DefaultsTest, FileIsPrivateToTheUser) {
  Defaults defaults(file());
  defaults.set("lanRemotePassword", QStringLiteral("secret"));
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(file().toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DefaultsTest, DamagedFileIsKeptAsideNotLost) {
  QDir().mkpath(path("config"));
  {
    QFile damaged(file());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"half\": ");
  }
  Defaults defaults(file());
  EXPECT_EQ(defaults.value("half"), std::nullopt);
  defaults.set("fresh", true);
  QFile aside(file() + ".corrupt");
  ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
  EXPECT_EQ(aside.readAll(), QByteArray("{\"half\": "));
  EXPECT_EQ(Defaults(file()).boolean("fresh"), true);
}

TEST_F(DefaultsTest, UnwritableFileKeepsValuesInMemory) {
  {
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  }
  Defaults defaults(path("plain/defaults.json"));  // its folder is a file
  defaults.set("kept", true);
  EXPECT_TRUE(defaults.lastWriteFailed());
  EXPECT_EQ(defaults.boolean("kept"), true);
}

}  // namespace
}  // namespace lumivane
