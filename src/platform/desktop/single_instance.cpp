#include "platform/desktop/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace lumivane {
namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show");
// The primary's answer once it has handled a show request: a process that is stopped or hung
// still has its connections accepted by the system, but never answers.
const QByteArray kShownAnswer = QByteArrayLiteral("shown");
// Longer than any request: a client that sends more without ending its line is not ours.
constexpr qsizetype kLongestRequestLine = 64;

bool anotherProcessListens(const QString& name) {
  QLocalSocket probe;
  probe.connectToServer(name);
  const bool connected = probe.waitForConnected(1000);
  probe.abort();
  return connected;
}

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

QString SingleInstance::standardName() { return QStringLiteral("lumivane-") + QString::number(getuid()); }

bool SingleInstance::tryBecomePrimary() {
  listenError_.clear();
  if (server_ != nullptr) return true;
  // Listening would replace the socket file even while its owner lives, so ask first. A file
  // nobody answers on is what a crashed process left behind.
  if (anotherProcessListens(name_)) return false;
  QLocalServer::removeServer(name_);
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(name_)) {
    listenError_ = server->errorString();
    delete server;
    return false;
  }
  server_ = server;
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptClients);
  return true;
}

bool SingleInstance::askPrimaryToShow(int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kShowRequest + '\n');
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
  }
  while (!socket.canReadLine()) {
    if (socket.bytesAvailable() > kLongestRequestLine || !socket.waitForReadyRead(timeoutMs)) return false;
  }
  const bool shown = socket.readLine().chopped(1) == kShownAnswer;
  socket.disconnectFromServer();
  return shown;
}

void SingleInstance::release() {
  if (server_ == nullptr) return;
  // Closing removes the socket file too.
  server_->close();
  server_->deleteLater();
  server_ = nullptr;
}

void SingleInstance::acceptClients() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    connect(client, &QLocalSocket::readyRead, this, [this, client] { readRequests(client); });
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    // Lines may already have arrived with the connection.
    readRequests(client);
  }
}

void SingleInstance::readRequests(QLocalSocket* client) {
  while (client->canReadLine()) {
    const QByteArray line = client->readLine().chopped(1);
    if (line.size() > kLongestRequestLine) {
      client->abort();
      return;
    }
    // Lines it does not know are ignored.
    if (line == kShowRequest) {
      emit showRequested();
      client->write(kShownAnswer + '\n');
    }
  }
  if (client->bytesAvailable() > kLongestRequestLine) client->abort();
}

}  // namespace lumivane
