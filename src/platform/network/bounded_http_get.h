#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <variant>

class QNetworkAccessManager;

namespace lumivane {

// Why a bounded request refused its response.
struct BoundedHttpGetError {
  enum class Kind { badResponse, oversized };

  // No HTTP response at all, or a completion without an accepted one.
  static constexpr int kNoHTTPStatus = -1;

  Kind kind = Kind::badResponse;
  int status = kNoHTTPStatus;  // badResponse only

  static BoundedHttpGetError badResponse(int status) { return {Kind::badResponse, status}; }
  static BoundedHttpGetError oversized() { return {Kind::oversized, 0}; }

  friend bool operator==(const BoundedHttpGetError&, const BoundedHttpGetError&) = default;
};

// A failure of the network below HTTP (refused connection, timeout, cancellation), as Qt
// reports it.
struct TransportError {
  QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
  QString message;

  friend bool operator==(const TransportError&, const TransportError&) = default;
};

// An accepted HTTP response and its whole body.
struct BoundedHttpResponse {
  QByteArray body;
  int status = 0;
  QList<QPair<QByteArray, QByteArray>> headers;

  friend bool operator==(const BoundedHttpResponse&, const BoundedHttpResponse&) = default;
};

// One HTTP GET whose body may not pass a byte limit. It finishes exactly once: with the body
// when the status is acceptable and the body fits, or with an error as soon as the status is
// wrong, the announced length is too large or the bytes received pass the limit; the download
// is then aborted at once, so an oversized body is never fetched in full.
//
// Lives on the thread of its network access manager, whose event loop delivers the reply's
// signals. The completion runs on the thread that finishes the request, never under the lock.
class BoundedHttpGet : public QObject {
  Q_OBJECT

 public:
  using Result = std::variant<BoundedHttpResponse, BoundedHttpGetError, TransportError>;
  using Completion = std::function<void(Result)>;

  // Statuses 200...299 and `extraAcceptedStatuses` (such as 304 for a revalidation) are
  // accepted. `manager` must outlive the request.
  BoundedHttpGet(QNetworkRequest request, QNetworkAccessManager& manager, qint64 maximumBytes,
                 std::set<int> extraAcceptedStatuses = {}, QObject* parent = nullptr);
  // A request still running is cancelled, which completes its caller.
  ~BoundedHttpGet() override;

  // Sends the request; `completion` is called once with the result. Only http and https
  // addresses are fetched: any other (a local file, data) completes with badResponse(-1)
  // without being opened. A request that has already finished completes with the
  // cancellation error at once. Call once, on the manager's thread.
  void start(Completion completion);
  // For a caller that gives up: aborts the download and completes with the cancellation
  // error, unless the request has already finished. Any thread.
  void cancel();

  qint64 maximumBytes() const { return maximumBytes_; }

 private:
  // The reply's signals, on its thread.
  void acceptResponse(QNetworkReply* reply);
  void appendData(QNetworkReply* reply);
  void complete(QNetworkReply* reply);
  void finish(Result result);

  const QNetworkRequest request_;
  QNetworkAccessManager& manager_;
  const qint64 maximumBytes_;
  const std::set<int> extraAcceptedStatuses_;

  std::mutex mutex_;
  // guarded by mutex_
  QPointer<QNetworkReply> reply_;
  Completion completion_;
  bool completed_ = false;
  QByteArray data_;
  std::optional<BoundedHttpResponse> response_;  // the accepted status and headers
};

}  // namespace lumivane
