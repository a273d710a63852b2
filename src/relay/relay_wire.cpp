/*
 * Turns room operations into HTTP requests and a socket address, and turns the service's JSON
 * answers into values or a typed error. Builders share addressOf and request, so paths, queries
 * and the timeout are formed in one place. Readers check the transport first, then the status,
 * then the body, and refuse anything of the wrong shape instead of filling in defaults. Nothing
 * here keeps state; the caller supplies base, room and number each time.
 */
#include "relay/relay_wire.h"

#include "platform/json.h"
#include "platform/json_parse.h"

#include <QUrlQuery>

namespace lumivane {
namespace {

constexpr double kRequestTimeoutSeconds = 60;
const QByteArray kContentType = "Content-Type";
const QByteArray kJsonType = "application/json";

// Text that does not parse gives a discarded value, and arrays or bare values are refused too, so
// callers can look up members directly.
std::optional<Json> parseObject(const QByteArray& bytes) {
  Json json = parseJson(bytes);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

std::optional<QString> stringMember(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

std::optional<std::int64_t> integerMember(const Json& object, const char* name) {
  const auto it = object.find(name);
  // A number written with a fraction, such as 5.0, is not an integer here and is refused.
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  // Non-negative numbers are parsed as unsigned. 9223372036854775808 is one more than the signed
  // type holds and would turn negative, which would upset the ordering by number, so it counts as
  // missing.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
    return std::nullopt;
  }
  return it->get<std::int64_t>();
}

std::optional<AudienceLiveComment> commentOf(const Json& object) {
  // Inbox entries come straight from an array and may be of any type, so the check is needed here
  // even though pushes were already checked.
  if (!object.is_object()) return std::nullopt;
  const auto seq = integerMember(object, "seq");
  auto text = stringMember(object, "text");
  if (!seq || !text) return std::nullopt;
  return AudienceLiveComment{*seq, std::move(*text)};
}

// The base with path components appended (percent-encoded where a path needs it; the slashes
// between them stay) and query items in the order given.
QUrl addressOf(const QUrl& base, const QString& path, const std::vector<std::pair<QString, QString>>& query = {}) {
  QUrl url = base;
  // Appends to the base's own path: "/relay" and "/c" give "/relay/c". In decoded mode a percent
  // sign in a room's code is taken as plain text and gets encoded.
  url.setPath(base.path() + path, QUrl::DecodedMode);
  if (!query.empty()) {
    QUrlQuery items;
    for (const auto& [name, value] : query) items.addQueryItem(name, value);
    url.setQuery(items);
  }
  return url;
}

QString roomPath(const AudienceLiveRoom& room, const char* ending) {
  // A code of "abc" with "/inbox" gives "/c/abc/inbox".
  return QStringLiteral("/c/") + room.code + QLatin1String(ending);
}

QByteArray passwordBody(const QString& password) {
  Json body = Json::object();
  body["password"] = password.toStdString();
  return QByteArray::fromStdString(body.dump());
}

HttpRequest request(QUrl url, QByteArray method) {
  HttpRequest r;
  r.url = std::move(url);
  r.method = std::move(method);
  r.timeoutSeconds = kRequestTimeoutSeconds;
  return r;
}

}  // namespace

// The member names must match those in fromJson, which reads both the saved room and the service's
// answer to a create request.
QByteArray AudienceLiveRoom::toJson() const {
  Json json = Json::object();
  json["code"] = code.toStdString();
  json["key"] = key.toStdString();
  return QByteArray::fromStdString(json.dump());
}

std::optional<AudienceLiveRoom> AudienceLiveRoom::fromJson(const QByteArray& json) {
  const auto object = parseObject(json);
  if (!object) return std::nullopt;
  auto code = stringMember(*object, "code");
  auto key = stringMember(*object, "key");
  if (!code || !key) return std::nullopt;
  return AudienceLiveRoom{std::move(*code), std::move(*key)};
}

std::optional<QUrl> relayServiceBase(const QString& setting) {
  QUrl url(setting.trimmed(), QUrl::StrictMode);
  // A query or fragment is refused because the base serves as a prefix, to which addressOf adds a
  // path and a query of its own.
  if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()) return std::nullopt;
  if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) return std::nullopt;
  // A path of "/relay//" becomes "/relay" and a lone "/" becomes empty, so appending "/c" never
  // doubles the slash.
  QString path = url.path();
  while (path.endsWith(QLatin1Char('/'))) path.chop(1);
  url.setPath(path);
  return url;
}

HttpRequest createRoomRequest(const QUrl& base, const QString& password) {
  HttpRequest r = request(addressOf(base, QStringLiteral("/c")), "POST");
  r.headers = {{kContentType, kJsonType}};
  r.body = passwordBody(password);
  return r;
}

HttpRequest setPasswordRequest(const QUrl& base, const AudienceLiveRoom& room, const QString& password) {
  // The room's key travels in the query, while the password goes in the JSON body.
  HttpRequest r = request(addressOf(base, roomPath(room, "/passwd"), {{QStringLiteral("key"), room.key}}), "POST");
  r.headers = {{kContentType, kJsonType}};
  r.body = passwordBody(password);
  return r;
}

HttpRequest inboxRequest(const QUrl& base, const AudienceLiveRoom& room, std::int64_t since) {
  return request(addressOf(base, roomPath(room, "/inbox"),
                           {{QStringLiteral("key"), room.key}, {QStringLiteral("since"), QString::number(since)}}),
                 "GET");
}

HttpRequest endRoomRequest(const QUrl& base, const AudienceLiveRoom& room) {
  return request(addressOf(base, roomPath(room, "/end"), {{QStringLiteral("key"), room.key}}), "POST");
}

QUrl watchAddress(const QUrl& base, const AudienceLiveRoom& room, std::int64_t since) {
  QUrl url = addressOf(base, roomPath(room, "/watch"),
                       {{QStringLiteral("key"), room.key}, {QStringLiteral("since"), QString::number(since)}});
  // Only the scheme changes; host, port, path and query stay as built from the base.
  url.setScheme(base.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
  return url;
}

QUrl audiencePageAddress(const QUrl& base, const AudienceLiveRoom& room) {
  // Leaves out the room's key, since this address is the one shown to the audience.
  return addressOf(base, QStringLiteral("/c/") + room.code);
}

std::variant<AudienceLiveRoom, AudienceRelayError> readCreatedRoom(const HttpResult& answer) {
  using Kind = AudienceRelayError::Kind;
  if (answer.failed) return AudienceRelayError{Kind::transport, 0};
  if (answer.status != 200) return AudienceRelayError{Kind::http, answer.status};
  // A 200 answer without both strings is reported as undecodable, not as a room with empty
  // members.
  if (auto room = AudienceLiveRoom::fromJson(answer.body)) return std::move(*room);
  return AudienceRelayError{Kind::undecodable, answer.status};
}

// Only status 200 confirms the change; with any other status the caller keeps it pending.
bool passwordWasSet(const HttpResult& answer) { return !answer.failed && answer.status == 200; }

std::variant<AudienceLiveInbox, AudienceRelayError> readInbox(const HttpResult& answer) {
  using Kind = AudienceRelayError::Kind;
  if (answer.failed) return AudienceRelayError{Kind::transport, 0};
  // Kept apart from other statuses because the caller then forgets the room and makes a new one,
  // while other errors lead to a retry with the same room.
  if (answer.status == 403 || answer.status == 404) return AudienceRelayError{Kind::roomGone, answer.status};
  if (answer.status != 200) return AudienceRelayError{Kind::http, answer.status};
  const auto object = parseObject(answer.body);
  const auto seq = object ? integerMember(*object, "seq") : std::nullopt;
  const auto comments = object ? object->find("comments") : Json::const_iterator{};
  // The order matters: without an object `seq` is empty too, so the test stops before
  // `object->end()` is evaluated.
  if (!seq || comments == object->end() || !comments->is_array()) return AudienceRelayError{Kind::undecodable, 200};
  AudienceLiveInbox inbox{*seq, {}};
  for (const Json& entry : *comments) {
    auto comment = commentOf(entry);
    // One malformed entry refuses the whole inbox, so the caller's number does not move past a
    // comment it could not read.
    if (!comment) return AudienceRelayError{Kind::undecodable, 200};
    inbox.comments.push_back(std::move(*comment));
  }
  return inbox;
}

std::optional<AudienceLiveComment> readPush(const QString& message) {
  const auto object = parseObject(message.toUtf8());
  if (!object) return std::nullopt;
  return commentOf(*object);
}

}  // namespace lumivane
