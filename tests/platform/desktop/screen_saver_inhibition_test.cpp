/*
 * Tests taking and releasing a screen saver inhibition over D-Bus, against a fake service on a
 * private bus. The fixture starts the daemon, reads the bus address from its output and registers
 * the fake on one named connection, while the tests call through a second one. The fake records
 * requests on its own thread behind a mutex, and the main thread reads copies of that record. The
 * last test does without the fixture and clears the environment instead, to show that the cookie
 * is 0 without a session bus.
 */
#include "platform/desktop/screen_saver_inhibition.h"

#include "platform/desktop/x11_window_system_effects.h"
#include "support/temp_dir.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <mutex>

namespace lumivane {
namespace {

// A screen saver that hands out cookies from 41 on and records what it was asked.
class FakeScreenSaver : public QDBusVirtualObject {
 public:
  struct Calls {
    std::vector<QVariantList> inhibits;
    std::vector<uint> uninhibits;
  };

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    // False tells QtDBus that the message was not handled, and it then answers the caller with an
    // error.
    if (message.interface() != QLatin1String("org.freedesktop.ScreenSaver")) return false;
    // Requests arrive on the service thread while a test reads calls(), so both lock the same
    // mutex.
    const std::lock_guard lock(mutex_);
    if (message.member() == QLatin1String("Inhibit")) {
      calls_.inhibits.push_back(message.arguments());
      // The cookie travels as an unsigned 32-bit integer; the post-increment makes the first 41
      // and the next 42.
      connection.send(message.createReply(QVariant::fromValue(nextCookie_++)));
      return true;
    }
    if (message.member() == QLatin1String("UnInhibit")) {
      calls_.uninhibits.push_back(message.arguments().value(0).toUInt());
      connection.send(message.createReply());
      return true;
    }
    return false;
  }
  QString introspect(const QString&) const override { return {}; }

  Calls calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  mutable std::mutex mutex_;
  Calls calls_;
  uint nextCookie_ = 41;
};

// A private session bus (a dbus-daemon of its own) with the fake screen saver on it. The fake
// answers on a thread of its own, since the inhibition call blocks the main thread.
class ScreenSaverInhibitionTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    QFile config(path("bus.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                       "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                       "<allow own=\"*\"/>"
                       "</policy></busconfig>")
            .arg(dir_.path())
            .toUtf8());
    // Closing flushes the buffered text, which the daemon needs complete when it starts.
    config.close();
    // With --nofork the daemon stays the child process that TearDown kills, and --print-address=1
    // writes its address to standard output, read below.
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                  QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon is missing";
    // A started process has not necessarily printed its address yet, so a whole line is awaited
    // before reading.
    ASSERT_TRUE(QTest::qWaitFor([this] { return daemon_.canReadLine(); }, 5000));
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();

    serviceThread_.start();
    // Without this move the fake would belong to the main thread, which is blocked during the
    // inhibition call and could not answer it.
    saver_.moveToThread(&serviceThread_);
    QDBusConnection service = QDBusConnection::connectToBus(address_, QStringLiteral("screen-saver"));
    ASSERT_TRUE(service.isConnected()) << service.lastError().message().toStdString();
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver_));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
  }

  void TearDown() override {
    // QtDBus keeps connections by name. Left in place, these would be handed to the next test
    // although their bus is gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("screen-saver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("application"));
    // The thread has to end before the fixture is destroyed, as destroying a running QThread
    // aborts the program.
    serviceThread_.quit();
    serviceThread_.wait();
    daemon_.kill();
    daemon_.waitForFinished();
  }

  QDBusConnection applicationBus() { return QDBusConnection::connectToBus(address_, QStringLiteral("application")); }

  QProcess daemon_;
  QString address_;
  QThread serviceThread_;
  FakeScreenSaver saver_;
};

TEST_F(ScreenSaverInhibitionTest, ACookieIsTakenForTheApplicationAndHandedBack) {
  const QDBusConnection bus = applicationBus();
  const std::uint32_t cookie = inhibitScreenSaver(bus, QStringLiteral("Lumivane Sign Display"));
  EXPECT_EQ(cookie, 41u);
  const auto inhibits = saver_.calls().inhibits;
  ASSERT_EQ(inhibits.size(), 1u);
  // The test passes only the second argument; inhibitScreenSaver supplies the first.
  EXPECT_EQ(inhibits[0], (QVariantList{QStringLiteral("Lumivane"), QStringLiteral("Lumivane Sign Display")}));

  // No cookie is sent for 0; messages of one connection arrive in order, so 41 coming alone shows it.
  releaseScreenSaverInhibition(bus, 0);
  releaseScreenSaverInhibition(bus, cookie);
  // The fake records the release on its own thread, so the record is polled for up to 5 seconds.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !saver_.calls().uninhibits.empty(); }, 5000));
  EXPECT_EQ(saver_.calls().uninhibits, std::vector<uint>{41});
}

TEST_F(ScreenSaverInhibitionTest, NoScreenSaverOnTheBusGivesNoCookie) {
  // Closing the connection makes the bus give up the name it owned, so the request finds no one to
  // answer.
  QDBusConnection::disconnectFromBus(QStringLiteral("screen-saver"));
  EXPECT_EQ(inhibitScreenSaver(applicationBus(), QStringLiteral("Lumivane Sign Display")), 0u);
}

// Restores one environment variable when it goes.
class ScopedEnvironment {
 public:
  // A null value unsets the variable. The old state is read in the initialiser list, before the
  // change, and had_ tells an unset variable from an empty one, since the text is empty in both
  // cases.
  ScopedEnvironment(const char* name, const QByteArray* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value != nullptr)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  ~ScopedEnvironment() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  // Kept as a pointer, not a copy, so the name has to outlive this object; the test passes
  // literals.
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(IdleInhibitionTest, WithoutASessionBusNothingIsInhibited) {
  const QTemporaryDir runtime;
  const QByteArray runtimePath = runtime.path().toUtf8();
  const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // No bus socket in the runtime folder, and no X display to start a bus through.
  const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", &runtimePath);
  const ScopedEnvironment display("DISPLAY", nullptr);

  X11WindowSystemEffects effects;
  EXPECT_EQ(effects.inhibitIdle(QStringLiteral("Lumivane Sign Display")), 0u);
  effects.releaseIdleInhibit(0);
  // Neither release has a bus to go to; the test only needs both to return.
  effects.releaseIdleInhibit(41);
  const QDBusConnection disconnected = QDBusConnection::connectToBus(QString(), QStringLiteral("nowhere"));
  EXPECT_EQ(inhibitScreenSaver(disconnected, QStringLiteral("Lumivane Sign Display")), 0u);
  QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
}

}  // namespace
}  // namespace lumivane
