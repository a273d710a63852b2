#pragma once

#include "platform/network/http_exchange.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace lumivane {

// The messages between this client and the comment-room relay service: how each request is
// built and what each answer must hold. The service hands out a room's `code` (part of the
// audience page's address) and `key` (sent with every later request about the room); both are
// opaque to the client.
struct AudienceLiveRoom {
  QString code;
  QString key;

  friend bool operator==(const AudienceLiveRoom&, const AudienceLiveRoom&) = default;

  // Compact JSON {"code":…,"key":…}, as the room is saved between launches.
  QByteArray toJson() const;
  // None unless both members are strings.
  static std::optional<AudienceLiveRoom> fromJson(const QByteArray& json);
};

struct AudienceLiveComment {
  std::int64_t seq = 0;
  QString text;
};

// The room's newest comment number and its comments after the number asked for.
struct AudienceLiveInbox {
  std::int64_t seq = 0;
  std::vector<AudienceLiveComment> comments;
};

// Why a request about the room failed. Only the inbox reports the room gone (403 or 404).
struct AudienceRelayError {
  enum class Kind { http, roomGone, transport, undecodable };
  Kind kind = Kind::http;
  int status = 0;  // `http`: the status, 0 when the answer was not an HTTP response
};

// The service's base address from its setting: an http or https address with a host and no
// query or fragment; a trailing slash is dropped. None for anything else, the empty text
// included: no service is configured.
std::optional<QUrl> relayServiceBase(const QString& setting);

// Requests (every one with a 60-second timeout).
HttpRequest createRoomRequest(const QUrl& base, const QString& password);
HttpRequest setPasswordRequest(const QUrl& base, const AudienceLiveRoom& room, const QString& password);
HttpRequest inboxRequest(const QUrl& base, const AudienceLiveRoom& room, std::int64_t since);
HttpRequest endRoomRequest(const QUrl& base, const AudienceLiveRoom& room);
// The watch socket's address: "wss" for an https base, "ws" otherwise.
QUrl watchAddress(const QUrl& base, const AudienceLiveRoom& room, std::int64_t since);
// Where the audience posts: the base, "/c/" and the room's code.
QUrl audiencePageAddress(const QUrl& base, const AudienceLiveRoom& room);

// Answers.
std::variant<AudienceLiveRoom, AudienceRelayError> readCreatedRoom(const HttpResult& answer);
bool passwordWasSet(const HttpResult& answer);
std::variant<AudienceLiveInbox, AudienceRelayError> readInbox(const HttpResult& answer);
// One pushed message; none for anything that is not a push (a reply to the keep-alive, say).
std::optional<AudienceLiveComment> readPush(const QString& message);

}  // namespace lumivane
