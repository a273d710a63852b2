#include "platform/network/bounded_http_get.h"

#include <QMetaObject>
#include <QNetworkAccessManager>

namespace lumivane {
namespace {

// Qt stops reading the socket while this much is waiting, so an oversized body is abandoned
// after at most about this much more than the limit.
constexpr qint64 kReadBufferBytes = 64 * 1024;

TransportError cancellation() {
  return {QNetworkReply::OperationCanceledError, QStringLiteral("The request was cancelled")};
}

}  // namespace

BoundedHttpGet::BoundedHttpGet(QNetworkRequest request, QNetworkAccessManager& manager, qint64 maximumBytes,
                               std::set<int> extraAcceptedStatuses, QObject* parent)
    : QObject(parent),
      request_(std::move(request)),
      manager_(manager),
      maximumBytes_(maximumBytes),
      extraAcceptedStatuses_(std::move(extraAcceptedStatuses)) {}

BoundedHttpGet::~BoundedHttpGet() { cancel(); }

void BoundedHttpGet::start(Completion completion) {
  {
    std::unique_lock lock(mutex_);
    if (completed_) {
      lock.unlock();
      completion(cancellation());
      return;
    }
    completion_ = std::move(completion);
  }
  // Other schemes would have Qt open local files or decode data: addresses, none of which
  // is a download.
  const QString scheme = request_.url().scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
    finish(BoundedHttpGetError::badResponse(BoundedHttpGetError::kNoHTTPStatus));
    return;
  }
  QNetworkReply* reply = manager_.get(request_);
  reply->setReadBufferSize(kReadBufferBytes);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { acceptResponse(reply); });
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] { appendData(reply); });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { complete(reply); });
  {
    std::lock_guard lock(mutex_);
    if (!completed_) {
      reply_ = reply;
      return;
    }
  }
  // Cancelled from another thread while the reply was being made.
  reply->abort();
  reply->deleteLater();
}

void BoundedHttpGet::cancel() { finish(cancellation()); }

void BoundedHttpGet::acceptResponse(QNetworkReply* reply) {
  const QVariant statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!statusCode.isValid()) {
    finish(BoundedHttpGetError::badResponse(BoundedHttpGetError::kNoHTTPStatus));
    return;
  }
  const int status = statusCode.toInt();
  if ((status < 200 || status > 299) && !extraAcceptedStatuses_.contains(status)) {
    finish(BoundedHttpGetError::badResponse(status));
    return;
  }
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > maximumBytes_) {
    finish(BoundedHttpGetError::oversized());
    return;
  }
  std::lock_guard lock(mutex_);
  if (!completed_) response_ = BoundedHttpResponse{{}, status, reply->rawHeaderPairs()};
}

void BoundedHttpGet::appendData(QNetworkReply* reply) {
  // Qt inflates compressed bodies before handing them over, so the limit counts what the
  // caller would get.
  const QByteArray chunk = reply->readAll();
  {
    std::lock_guard lock(mutex_);
    if (completed_) return;
    if (maximumBytes_ - data_.size() >= chunk.size()) {
      data_.append(chunk);
      return;
    }
  }
  finish(BoundedHttpGetError::oversized());
}

void BoundedHttpGet::complete(QNetworkReply* reply) {
  if (reply->error() != QNetworkReply::NoError) {
    finish(TransportError{reply->error(), reply->errorString()});
    return;
  }
  if (reply->bytesAvailable() > 0) appendData(reply);
  std::optional<BoundedHttpResponse> response;
  {
    std::lock_guard lock(mutex_);
    if (completed_) return;
    if (response_) {
      response = std::move(response_);
      response->body = std::move(data_);
    }
  }
  if (response) {
    finish(std::move(*response));
  } else {
    finish(BoundedHttpGetError::badResponse(BoundedHttpGetError::kNoHTTPStatus));
  }
}

void BoundedHttpGet::finish(Result result) {
  Completion completion;
  QPointer<QNetworkReply> reply;
  {
    std::lock_guard lock(mutex_);
    if (completed_) return;
    completed_ = true;
    completion = std::move(completion_);
    completion_ = nullptr;
    reply = reply_;
    reply_.clear();
    data_.clear();
    response_.reset();
  }
  if (reply) {
    // On the reply's own thread: at once from its signals, queued from a caller elsewhere.
    // The finished signal that the abort raises finds the request completed.
    QNetworkReply* target = reply.data();
    QMetaObject::invokeMethod(target, [target] {
      if (!target->isFinished()) target->abort();
      target->deleteLater();
    });
  }
  if (completion) completion(std::move(result));
}

}  // namespace lumivane
