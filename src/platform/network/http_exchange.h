#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumivane {

// One HTTP request: the caller's header fields only (the HTTP library adds its own), a body for
// methods that carry one, and a timeout for the whole exchange.
struct HttpRequest {
  QUrl url;
  QByteArray method = "GET";
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  std::optional<QByteArray> body;
  double timeoutSeconds = 60;
};

// What came back: an HTTP status with the body, or a failure before any status arrived (no
// connection, timeout, a refused TLS handshake), told by `failed`.
struct HttpResult {
  bool failed = false;
  int status = 0;  // 0 without an HTTP response
  QByteArray body;
  QByteArray error;  // what failed, for diagnostics
};

// Performs one exchange; `done` is called exactly once, on the caller's (main) thread.
using HttpTransport = std::function<void(const HttpRequest& request, std::function<void(HttpResult)> done)>;

// The default transport: Qt's network access with the system's proxy and certificate settings,
// redirects followed when no less safe, and the platform's ordinary caching. Main thread only.
void sendHttpRequest(const HttpRequest& request, std::function<void(HttpResult)> done);

}  // namespace lumivane
