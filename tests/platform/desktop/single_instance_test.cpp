#include "platform/desktop/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <atomic>

#include <sys/socket.h>
#include <sys/un.h>

namespace lumivane {
namespace {

// A primary answering from a thread of its own, as another process would while a second one
// waits for its answer.
class PrimaryInAnotherThread {
 public:
  explicit PrimaryInAnotherThread(const QString& name) : primary_(new SingleInstance(name)) {
    thread_.start();
    primary_->moveToThread(&thread_);
    QObject::connect(
        primary_, &SingleInstance::showRequested, primary_, [this] { ++shown_; }, Qt::DirectConnection);
    QMetaObject::invokeMethod(
        primary_, [this] { listening_ = primary_->tryBecomePrimary(); }, Qt::BlockingQueuedConnection);
  }
  ~PrimaryInAnotherThread() {
    QMetaObject::invokeMethod(
        primary_, [this] { delete primary_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  bool listening() const { return listening_; }
  int shown() const { return shown_; }

 private:
  QThread thread_;
  SingleInstance* primary_;
  std::atomic<bool> listening_ = false;
  std::atomic<int> shown_ = 0;
};

// Each test gets a name of its own, so runs in parallel never meet.
class SingleInstanceTest : public ::testing::Test {
 protected:
  void TearDown() override { QLocalServer::removeServer(name_); }

  // Sends `bytes` as a client would and stays connected until the primary has handled them.
  bool sendAsClient(const QByteArray& bytes, QLocalSocket& client) {
    client.connectToServer(name_);
    if (!client.waitForConnected(2000)) return false;
    client.write(bytes);
    return client.waitForBytesWritten(2000);
  }

  const QString name_ = QStringLiteral("lumivane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(SingleInstanceTest, ASecondInstanceAsksThePrimaryToShow) {
  PrimaryInAnotherThread primary(name_);
  ASSERT_TRUE(primary.listening());

  SingleInstance second(name_);
  EXPECT_FALSE(second.tryBecomePrimary());
  EXPECT_TRUE(second.askPrimaryToShow());
  // It answers once it has handled the request.
  EXPECT_EQ(primary.shown(), 1);
}

TEST_F(SingleInstanceTest, WithoutAPrimaryTheRequestFails) {
  SingleInstance second(name_);
  EXPECT_FALSE(second.askPrimaryToShow(500));
}

// The system accepts connections for a process that is stopped or hung, which never answers: a
// listener in this thread, which cannot run while the request waits, stands for one.
TEST_F(SingleInstanceTest, APrimaryThatDoesNotAnswerIsNotTakenForOne) {
  QLocalServer stopped;
  ASSERT_TRUE(stopped.listen(name_));
  SingleInstance second(name_);
  EXPECT_FALSE(second.tryBecomePrimary());
  EXPECT_FALSE(second.askPrimaryToShow(300));
}

TEST_F(SingleInstanceTest, EveryShowLineIsOneRequestAndOtherLinesAreIgnored) {
  SingleInstance primary(name_);
  ASSERT_TRUE(primary.tryBecomePrimary());
  QSignalSpy shown(&primary, &SingleInstance::showRequested);

  QLocalSocket client;
  ASSERT_TRUE(sendAsClient("hello\nshow\nshow please\n\nshow\nsho", client));
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() == 2; }, 5000));
  EXPECT_EQ(client.state(), QLocalSocket::ConnectedState);

  // The rest of a line sent in pieces still counts once it ends.
  client.write("w\n");
  ASSERT_TRUE(client.waitForBytesWritten(2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.count() == 3; }, 5000));
}

TEST_F(SingleInstanceTest, AClientSendingALongLineIsDisconnected) {
  SingleInstance primary(name_);
  ASSERT_TRUE(primary.tryBecomePrimary());
  QSignalSpy shown(&primary, &SingleInstance::showRequested);

  for (const QByteArray& bytes : {QByteArray(65, 'x'), QByteArray(100, 'x') + "\nshow\n"}) {
    SCOPED_TRACE(bytes.size());
    QLocalSocket client;
    ASSERT_TRUE(sendAsClient(bytes, client));
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 5000));
  }
  EXPECT_EQ(shown.count(), 0);
}

// A socket file that nobody listens on, as a process that crashed leaves it.
void leaveStaleSocketFile(const QString& path) {
  const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(descriptor, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(path);
  ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof(address.sun_path));
  std::copy(encoded.begin(), encoded.end(), address.sun_path);
  ASSERT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  close(descriptor);
}

// Something else in the socket's place: no process answers, and the reason is told.
TEST_F(SingleInstanceTest, WhenTheSocketCannotBeMadeTheReasonIsKept) {
  const QString path = QDir(QDir::tempPath()).filePath(name_);
  ASSERT_TRUE(QDir().mkdir(path));
  SingleInstance instance(name_);
  EXPECT_FALSE(instance.tryBecomePrimary());
  EXPECT_FALSE(instance.listenError().isEmpty());
  EXPECT_FALSE(instance.askPrimaryToShow(200));
  QDir().rmdir(path);
  EXPECT_TRUE(instance.tryBecomePrimary());
  EXPECT_TRUE(instance.listenError().isEmpty());
}

TEST_F(SingleInstanceTest, AStaleSocketFileIsTakenOver) {
  const QString path = QDir(QDir::tempPath()).filePath(name_);
  leaveStaleSocketFile(path);
  ASSERT_TRUE(QFile::exists(path));

  PrimaryInAnotherThread primary(name_);
  ASSERT_TRUE(primary.listening());
  EXPECT_TRUE(SingleInstance(name_).askPrimaryToShow());
  EXPECT_EQ(primary.shown(), 1);
}

}  // namespace
}  // namespace lumivane
