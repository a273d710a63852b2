#include "platform/network/tcp_request_listener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace lumivane {
namespace {

TcpRequestListener::Verdict untilBlankLine(const QByteArray& bytes) {
  return bytes.contains("\r\n\r\n") ? TcpRequestListener::Verdict::complete : TcpRequestListener::Verdict::incomplete;
}

// Runs the main thread's events until `done` or 10 seconds have passed.
bool runUntil(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > 10'000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A connected, blocking client socket; -1 when it cannot be made.
int connectTo(quint16 port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// What arrives on `fd` until the peer closes it (true) or `waitMs` pass (false).
bool readUntilClosed(int fd, QByteArray& received, int waitMs) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < waitMs) {
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, 20) <= 0) {
      QCoreApplication::processEvents();
      continue;
    }
    char buffer[4096];
    const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
    if (count <= 0) return true;
    received.append(buffer, count);
  }
  return false;
}

// A listener on 127.0.0.1 that answers every request with "seen <peer>".
class TcpRequestListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &savedLimit_), 0);
    QObject::connect(&listener_, &TcpRequestListener::listening, [this](quint16 port) { port_ = port; });
    QObject::connect(&listener_, &TcpRequestListener::requestReceived,
                     [this](std::uint64_t connection, const QByteArray&, bool, const QHostAddress& peer) {
                       ++requests_;
                       listener_.respond(connection, "seen " + peer.toString().toLatin1());
                     });
  }

  void TearDown() override {
    for (const int fd : fillers_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &savedLimit_);
  }

  void listen() {
    listener_.start(QHostAddress::LocalHost, 0);
    ASSERT_TRUE(runUntil([this] { return port_ != 0; }));
  }

  // Lowers this process's soft limit and opens descriptors until none is left.
  void exhaustDescriptors() {
    // The undefined-behaviour checker confirms an object's type, the first time it meets that
    // type, by reading memory through a pipe; with no descriptor left it would report the
    // listener's socket notifier as a bad object. Meeting the type here first lets it remember.
    {
      int ends[2];
      ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
      {
        QSocketNotifier notifier(ends[0], QSocketNotifier::Read);
        notifier.setEnabled(false);
      }
      ::close(ends[0]);
      ::close(ends[1]);
    }
    rlimit low = savedLimit_;
    low.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    for (;;) {
      const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0) {
        ASSERT_EQ(errno, EMFILE);
        break;
      }
      fillers_.push_back(fd);
    }
    ASSERT_GT(fillers_.size(), 1u);
  }
  // Frees one descriptor of those exhaustDescriptors took.
  void freeOneDescriptor() {
    ::close(fillers_.back());
    fillers_.pop_back();
  }
  void freeAllDescriptors() {
    for (const int fd : fillers_) ::close(fd);
    fillers_.clear();
  }

  rlimit savedLimit_{};
  std::vector<int> fillers_;
  TcpRequestListener listener_{untilBlankLine};
  quint16 port_ = 0;
  int requests_ = 0;
};

TEST_F(TcpRequestListenerTest, HandsOverEachRequestWithItsClientsAddress) {
  listen();
  const int client = connectTo(port_);
  ASSERT_GE(client, 0);
  ASSERT_EQ(::send(client, "hello\r\n\r\n", 9, MSG_NOSIGNAL), 9);
  QByteArray answer;
  EXPECT_TRUE(readUntilClosed(client, answer, 10'000));
  EXPECT_EQ(answer.toStdString(), "seen 127.0.0.1");
  ::close(client);
}

TEST_F(TcpRequestListenerTest, AtCapacityCutsTheOldestIdleConnectionForANewOne) {
  listener_.setMaximumConnections(2);
  listen();
  const int oldest = connectTo(port_);
  ASSERT_TRUE(runUntil([this] { return listener_.openConnections() == 1; }));
  const int younger = connectTo(port_);
  ASSERT_TRUE(runUntil([this] { return listener_.openConnections() == 2; }));

  const int client = connectTo(port_);
  ASSERT_EQ(::send(client, "hello\r\n\r\n", 9, MSG_NOSIGNAL), 9);
  QByteArray answer;
  EXPECT_TRUE(readUntilClosed(client, answer, 10'000));
  EXPECT_EQ(answer.toStdString(), "seen 127.0.0.1");
  // The oldest, which had sent nothing, made room; the younger one is still open.
  QByteArray nothing;
  EXPECT_TRUE(readUntilClosed(oldest, nothing, 10'000));
  EXPECT_TRUE(nothing.isEmpty());
  pollfd poller{younger, POLLIN, 0};
  EXPECT_EQ(::poll(&poller, 1, 0), 0);
  for (const int fd : {oldest, younger, client}) ::close(fd);
}

TEST_F(TcpRequestListenerTest, OutOfDescriptorsWaitsInsteadOfSpinningAndAnswersOnceSomeAreFree) {
  listen();
  exhaustDescriptors();
  freeOneDescriptor();
  const int client = connectTo(port_);  // takes the freed descriptor; the listener finds none
  ASSERT_GE(client, 0);
  ASSERT_EQ(::send(client, "hello\r\n\r\n", 9, MSG_NOSIGNAL), 9);

  // While nothing can be accepted the listener tries a few times a second at most, where a loop
  // of failing accepts would make hundreds of thousands of attempts.
  ASSERT_TRUE(runUntil([this] { return listener_.acceptCalls() >= 1; }));
  const std::uint64_t before = listener_.acceptCalls();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::uint64_t attempts = listener_.acceptCalls() - before;
  const int requestsWhileFull = requests_;
  // Checked with descriptors to spare: reporting a failure needs some.
  freeAllDescriptors();
  EXPECT_LT(attempts, 40u);
  EXPECT_EQ(requestsWhileFull, 0);

  QByteArray answer;
  EXPECT_TRUE(readUntilClosed(client, answer, 10'000));
  EXPECT_EQ(answer.toStdString(), "seen 127.0.0.1");
  ::close(client);
}

TEST_F(TcpRequestListenerTest, OutOfDescriptorsCutsAnIdleConnectionToServeANewClient) {
  listen();
  const int idle = connectTo(port_);
  ASSERT_TRUE(runUntil([this] { return listener_.openConnections() == 1; }));
  exhaustDescriptors();
  freeOneDescriptor();
  const int client = connectTo(port_);
  ASSERT_GE(client, 0);
  ASSERT_EQ(::send(client, "hello\r\n\r\n", 9, MSG_NOSIGNAL), 9);
  QByteArray answer;
  const bool answered = readUntilClosed(client, answer, 10'000);
  QByteArray nothing;
  const bool idleClosed = readUntilClosed(idle, nothing, 10'000);
  // Checked with descriptors to spare: reporting a failure needs some.
  freeAllDescriptors();
  EXPECT_TRUE(answered);
  EXPECT_EQ(answer.toStdString(), "seen 127.0.0.1");
  EXPECT_TRUE(idleClosed);
  EXPECT_TRUE(nothing.isEmpty());
  ::close(idle);
  ::close(client);
}

}  // namespace
}  // namespace lumivane
