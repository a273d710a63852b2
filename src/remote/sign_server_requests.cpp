/*
 * Takes one request text from a peer on the network to its answer. handleRequest runs it through
 * admit, which yields either a parsed request or a finished answer, then hands the admitted
 * request to the page, the board picture or route. Route answers at once, while a picture may be
 * answered later, from a rendering that several requests wait for together. A single clock reading
 * per request serves the host name cache, the limits and the picture lookup, so they judge the
 * same moment.
 */
#include "platform/date.h"
#include "platform/defaults.h"
#include "platform/secret_store.h"
#include "remote/pages/application_icon_uri.h"
#include "remote/pages/audience_language.h"

#include "remote/frames/board_png.h"
#include "remote/http/form_encoding.h"
#include "remote/http/http_request_text.h"
#include "remote/http/lan_peer_address.h"
#include "remote/http/lan_request.h"
#include "remote/lan_base_url.h"
#include "remote/remote_options.h"

#include "remote/sign_server.h"

namespace lumivane {
namespace {

// How long the machine's names and addresses are trusted before they are read again.
constexpr double kHostNamesLifetimeSeconds = 5.0;

// The name the limits know a client by: its address, the same whichever interface it came in on.
QString clientName(const QHostAddress& peer) {
  // A link-local peer may arrive as fe80::1%eth0 or fe80::1%wlan0. With the scope removed both
  // become "fe80::1" and share one allowance.
  QHostAddress client = peer;
  client.setScopeId({});
  return client.toString();
}

// Admission, routing and the return path of a comment compare against these same constants, so
// they agree on which paths belong to the audience.
const QString kAudiencePath = QStringLiteral("/audience");
const QString kCommentPath = QStringLiteral("/comment");

// Whether an If-None-Match header lists `entityTag` (or is "*").
bool matchesEntityTag(const std::optional<QString>& ifNoneMatch, const QByteArray& entityTag) {
  if (!ifNoneMatch) return false;
  // The list `W/"a1", "b2"` is compared as `"a1"` and then `"b2"`. The quotes are left on, so
  // entityTag has to carry its own.
  for (QString tag : ifNoneMatch->split(QLatin1Char(','))) {
    tag = tag.trimmed();
    if (tag.startsWith(QLatin1String("W/"))) tag = tag.mid(2);
    if (tag == QLatin1String("*") || tag.toLatin1() == entityTag) return true;
  }
  return false;
}

LANResponse pictureResponse(const BoardPNGCache::Picture& picture, const std::optional<QString>& ifNoneMatch) {
  if (matchesEntityTag(ifNoneMatch, picture.entityTag)) return {"304 Not Modified", {{"ETag", picture.entityTag}}, {}};
  return {"200 OK", {{"Content-Type", "image/png"}, {"ETag", picture.entityTag}}, picture.png};
}

}  // namespace

const LocalHostNames& SignServer::hostNames(double now) {
  // The second condition covers a clock that was set back: without it, a reading time in the
  // future would keep old names in use until the clock caught up. Both calls in admit pass the
  // same time, so the second reuses what the first read.
  if (now - hostNamesTime_ > kHostNamesLifetimeSeconds || now < hostNamesTime_) {
    hostNames_ = localHostNames();
    hostNamesTime_ = now;
  }
  return hostNames_;
}

void SignServer::handleRequest(const QString& text, const QHostAddress& peer, const Reply& reply) {
  const double now = clock();
  std::variant<LANRequest, LANResponse> admitted = admit(text, peer, now);
  if (const auto* answer = std::get_if<LANResponse>(&admitted)) {
    reply(*answer);
    return;
  }
  // This reference points into the variant, which has to stay in place until the reply below is
  // made.
  const LANRequest& request = std::get<LANRequest>(admitted);
  if (request.method == QLatin1String("GET")) {
    if (request.path == QLatin1String("/")) {
      remotePage(reply);
      return;
    }
    if (request.path == QLatin1String("/frame.png")) {
      boardPicture(request, now, reply);
      return;
    }
  }
  reply(route(request, clientName(peer), now));
}

// The first check that fails decides the answer, so their order matters: a disabled entrance says
// 503 even to a client over its limit. The limit comes before the host and password checks, so
// wrong passwords use up the allowance too.
std::variant<LANRequest, LANResponse> SignServer::admit(const QString& text, const QHostAddress& peer, double now) {
  if (!isLANPeerAddress(peer, hostNames(now).ipv6Networks))
    return LANResponse::plainText("403 Forbidden", "only clients on this network are served");

  std::optional<LANRequest> parsed = parseLANRequest(text);
  if (!parsed) return LANResponse::plainText("400 Bad Request");
  const LANRequest& request = *parsed;
  const QString& method = request.method;
  const QString& path = request.path;

  const bool isGet = method == QLatin1String("GET");
  const bool isPost = method == QLatin1String("POST");
  // The icon browsers ask for beside every page: the same few bytes whichever entrance is open,
  // counted by no limit.
  if (isGet && path == QLatin1String("/favicon.ico") && !applicationIconPNG().isEmpty()) {
    return LANResponse{
        "200 OK", {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=86400"}}, applicationIconPNG()};
  }
  const bool isCommentPost = isPost && path == kCommentPath;
  // Method and path must both match. GET /comment or POST /audience counts as the administrator's
  // entrance, with its switch and password, and ends as 404 in route.
  const bool audienceEntrance = (isGet && path == kAudiencePath) || isCommentPost;
  if (!(audienceEntrance ? audienceEnabled_ : administratorEnabled_)) {
    return LANResponse::plainText("503 Service Unavailable", "This entrance is disabled.");
  }

  // Comment posts are left out here because commentPost meters them with commentThrottles.
  if (!isCommentPost && !rateLimits.admit(clientName(peer), now)) {
    return LANResponse::plainText("429 Too Many Requests", "slow down");
  }

  // A page elsewhere may resolve a name of its own to this machine and post to the sign from
  // the visitor's browser; only requests addressed to this machine are served.
  const quint16 port = listeningPort_ != 0 ? listeningPort_ : static_cast<quint16>(kLANRemotePort);
  // A request without a Host header is refused like one naming a foreign host. The port is part of
  // the comparison, with the default standing in while no listening port is known.
  const auto host = request.header(QStringLiteral("host"));
  if (!host || !isHostOfThisMachine(*host, port, hostNames(now))) {
    return LANResponse::plainText("403 Forbidden", "request for another host refused");
  }

  if (!audienceEntrance) {
    const SecretLookup stored = secrets_->readPassword(QString::fromLatin1(kPasswordKey));
    // A keyring that cannot be read may hold a password: the sign stays shut rather than open.
    if (stored.failed) return LANResponse::plainText("503 Service Unavailable", "password unavailable");
    // With nothing stored this becomes an empty string, and no credentials are asked for. The
    // failed lookup has to be handled first, or it would look the same.
    const QString password = stored.value.value_or(QString());
    if (!password.isEmpty()) {
      const auto given = request.basicAuthPassword();
      if (!given || !constantTimeEquals(*given, password)) {
        // The WWW-Authenticate header is what makes a browser ask for the password and send the
        // request again.
        return LANResponse{"401 Unauthorized",
                           {{"WWW-Authenticate", "Basic realm=\"Lumivane\", charset=\"UTF-8\""},
                            {"Content-Type", "text/plain; charset=utf-8"}},
                           "This sign requires a password."};
      }
    }
  }

  // Browsers attach remembered Basic credentials to posts started by other sites, so a correct
  // password does not show that the post came from the sign's own page. Comment posts pass through
  // this check too.
  if (isPost && request.isCrossSite()) return LANResponse::plainText("403 Forbidden", "cross-site post refused");

  // The references request, method and path point into the value moved here and must not be used
  // afterwards.
  return std::move(*parsed);
}

LANResponse SignServer::route(const LANRequest& request, const QString& client, double now) {
  const QString& path = request.path;
  const QString& body = request.body;
  if (request.method == QLatin1String("GET")) {
    if (path == kAudiencePath) {
      const FormFields fields = parseFormEncoded(request.query);
      const auto lang = fields.find(QStringLiteral("lang"));
      return LANResponse::htmlPage(audiencePageHTML(request.header(QStringLiteral("accept-language")),
                                                    lang == fields.end() ? std::nullopt : std::optional(lang->second)));
    }
  } else if (request.method == QLatin1String("POST")) {
    // The three administrator posts return here even when a field is missing or the model is
    // absent, so a form post ends on the page rather than on an error.
    const LANResponse backHome = LANResponse::redirect("/");
    if (path == QLatin1String("/msg")) {
      const FormFields fields = parseFormEncoded(body);
      const auto message = fields.find(QStringLiteral("m"));
      if (message != fields.end() && !message->second.isEmpty() && model) model->submit(message->second);
      return backHome;
    }
    if (path == QLatin1String("/opt")) {
      if (model && look) applyRemoteOptions(parseFormEncoded(body), *model, *look);
      return backHome;
    }
    if (path == QLatin1String("/timer")) {
      const QString action = decodeTimerBody(body);
      // The timer works from the wall date, not from the clock reading that the limits use.
      if (model) applyTimerAction(action, *model, Date::now());
      return backHome;
    }
    if (path == kCommentPath) return commentPost(body, client, now);
  }
  return LANResponse::plainText("404 Not Found", "not found");
}

void SignServer::boardPicture(const LANRequest& request, double now, const Reply& reply) {
  if (!model || !look || !fontManager) {
    reply(LANResponse::plainText("503 Service Unavailable", "no renderer"));
    return;
  }
  std::optional<QString> ifNoneMatch = request.header(QStringLiteral("if-none-match"));
  if (const auto recent = boardPNGCache_.recent(now)) {
    reply(pictureResponse(*recent, ifNoneMatch));
    return;
  }
  // The request is queued before rendering starts, so that even an immediate answer would find it.
  // If three requests arrive during one rendering, the first sees a size of 1 and starts it, the
  // others see 2 and 3 and return.
  waitingForPicture_.push_back({std::move(ifNoneMatch), reply});
  if (waitingForPicture_.size() > 1) return;
  // The server owns the picture's drawer, which drops its answers when it goes.
  boardPNG_->render(*model, *look, *fontManager, kSnapshotWidth, kSnapshotHeight, Date::now(),
                    [this](std::optional<QByteArray> png) { deliverBoardPicture(std::move(png)); });
}

void SignServer::deliverBoardPicture(std::optional<QByteArray> png) {
  // Emptying the member first lets a request that arrives while replies go out start a rendering
  // of its own, without changing the list being walked.
  std::vector<PictureRequest> waiting;
  waiting.swap(waitingForPicture_);
  // A failure is not kept: the next request tries again.
  std::optional<BoardPNGCache::Picture> picture;
  if (png) picture = boardPNGCache_.keep(clock(), std::move(*png));
  for (const PictureRequest& request : waiting) {
    request.reply(picture ? pictureResponse(*picture, request.ifNoneMatch)
                          : LANResponse::plainText("503 Service Unavailable", "no renderer"));
  }
}

LANResponse SignServer::commentPost(const QString& body, const QString& client, double now) {
  const FormFields fields = parseFormEncoded(body);
  const auto comment = fields.find(QStringLiteral("c"));
  if (feed && feed->commentsEnabled() && comment != fields.end()) {
    // The throttle is taken just for a comment that can be delivered; with comments disabled or
    // the field missing, the post goes straight to the redirect.
    if (!commentThrottles.take(client, now)) {
      return LANResponse::plainText("429 Too Many Requests", "comments are coming faster than the sign can read them");
    }
    feed->receive(comment->second);
  }
  // The return path is compared with one known value and not followed as given, so a form cannot
  // send the browser to another site.
  const auto returnPath = fields.find(QStringLiteral("r"));
  if (returnPath == fields.end() || returnPath->second != kAudiencePath) return LANResponse::redirect("/");
  QByteArray location = kAudiencePath.toUtf8();
  const auto lang = fields.find(QStringLiteral("lang"));
  if (lang != fields.end()) {
    // What goes into the location is the result of queryLocalization, not the submitted text;
    // without a result the query is left off.
    if (const auto language = queryLocalization(lang->second)) location += "?lang=" + language->toUtf8();
  }
  return LANResponse::redirect(location);
}

}  // namespace lumivane
