/*
 * Sends a request through one shared Qt network manager and reports the outcome by callback when
 * the reply finishes. An HTTP status of any value counts as an answer, so a 404 arrives with its
 * body and not as a failure.
 */
#include "platform/network/http_exchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cmath>
#include <memory>

namespace lumivane {
namespace {

QNetworkAccessManager& sharedAccessManager() {
  static auto* manager = new QNetworkAccessManager;  // lives as long as the process
  return *manager;
}

}  // namespace

void sendHttpRequest(const HttpRequest& request, std::function<void(HttpResult)> done) {
  QNetworkRequest networkRequest(request.url);
  for (const auto& [name, value] : request.headers) networkRequest.setRawHeader(name, value);
  // Qt takes whole milliseconds: 1.5 seconds becomes 1500, and anything that rounds to 0 turns the
  // timeout off.
  networkRequest.setTransferTimeout(static_cast<int>(std::lround(request.timeoutSeconds * 1000)));
  QNetworkReply* reply = request.body
                             ? sharedAccessManager().sendCustomRequest(networkRequest, request.method, *request.body)
                             : sharedAccessManager().sendCustomRequest(networkRequest, request.method);
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    HttpResult result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
      result.status = status.toInt();
      result.body = reply->readAll();
    } else {
      result.failed = true;
      result.error = reply->errorString().toUtf8();
    }
    done(std::move(result));
  });
}

}  // namespace lumivane
