#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace lumivane {

// One running copy per user: the first process listens on a local socket, and a later one asks
// it to show itself and then quits. Main thread only.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString name, QObject* parent = nullptr);

  // "lumivane-" and the user id, so the copies of different users never meet.
  static QString standardName();

  // Listens on the name unless another live process already does (then false). A socket file
  // left by a process that crashed is removed and taken over. Only the same user may connect.
  bool tryBecomePrimary();
  // Why the last tryBecomePrimary() could not listen although no other process answers (a
  // temporary folder that cannot be written, say); empty otherwise.
  QString listenError() const { return listenError_; }

  // From a second process: asks the primary to show itself, waiting at most `timeoutMs` for each
  // of the connection, the writing of the request and the primary's answer. False when no primary
  // answered: none listens, or the one that does is stopped or hung.
  bool askPrimaryToShow(int timeoutMs = 5000);

  // Stops listening, so that another copy started now becomes the primary; tryBecomePrimary
  // takes the name back.
  void release();

 signals:
  // In the primary, once per "show" request of a client, before it is answered.
  void showRequested();

 private:
  void acceptClients();
  void readRequests(QLocalSocket* client);

  QString name_;
  QLocalServer* server_ = nullptr;
  QString listenError_;
};

}  // namespace lumivane
