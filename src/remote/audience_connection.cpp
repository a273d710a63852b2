/*
 * Turns one stored choice into the state of two services: the LAN server's audience entrance and
 * the relay's comment room. The constructor only resolves the starting mode from the stored
 * settings; nothing is passed on to the server or relay until applyLinkMode runs, called directly
 * or as the last step of setLinkMode. It derives every setting from mode_, so at most one of the
 * two channels is asked to be open.
 */
#include "remote/audience_connection.h"

#include "content/qr_board.h"
#include "platform/defaults.h"
#include "relay/audience_live_relay.h"
#include "relay/relay_wire.h"
#include "remote/lan_base_url.h"
#include "remote/sign_server.h"

namespace lumivane {

namespace {

const QString kLANRemoteEnabledKey = QStringLiteral("macLANRemoteEnabled");
// An older setting: the audience page the user had chosen ("lan" for the LAN page).
const QString kLegacyAudiencePageKey = QStringLiteral("macAudiencePage");

}  // namespace

QString rawValue(AudienceLinkMode mode) {
  switch (mode) {
    case AudienceLinkMode::off:
      return QStringLiteral("off");
    case AudienceLinkMode::remote:
      return QStringLiteral("remote");
    case AudienceLinkMode::local:
      return QStringLiteral("local");
  }
  return QStringLiteral("off");
}

// Compares against rawValue's own spellings, so reading and writing cannot drift apart. The match
// is exact, and a new mode must join this list to be readable.
std::optional<AudienceLinkMode> audienceLinkModeFromRaw(const QString& raw) {
  for (AudienceLinkMode mode : {AudienceLinkMode::off, AudienceLinkMode::remote, AudienceLinkMode::local}) {
    if (rawValue(mode) == raw) return mode;
  }
  return std::nullopt;
}

AudienceLinkMode resolveInitialLinkMode(const Defaults& defaults) {
  if (const std::optional<QString> stored = defaults.string(QString::fromLatin1(AudienceConnection::kModeKey))) {
    // A stored but unrecognised text gives off; it does not fall through to the older settings.
    return audienceLinkModeFromRaw(*stored).value_or(AudienceLinkMode::off);
  }
  // Without a relay service the comment room cannot open: its switch counts as off, so a fresh
  // installation starts on the LAN audience page, whose link answers.
  const bool relayAvailable =
      relayServiceBase(defaults.string(QString::fromLatin1(AudienceLiveRelay::kServiceKey)).value_or(QString()))
          .has_value();
  const bool relayOn =
      relayAvailable && defaults.boolean(QString::fromLatin1(AudienceLiveRelay::kEnabledKey)).value_or(false);
  // Only a stored Boolean false counts: the LAN remote was switched off on purpose.
  const std::optional<Defaults::Value> lan = defaults.value(kLANRemoteEnabledKey);
  // With the LAN remote switched off, local is never the answer: a false relayOn gives off here,
  // but local on the last line.
  if (lan && std::holds_alternative<bool>(*lan) && !std::get<bool>(*lan)) {
    return relayOn ? AudienceLinkMode::remote : AudienceLinkMode::off;
  }
  if (defaults.string(kLegacyAudiencePageKey) == QStringLiteral("lan")) return AudienceLinkMode::local;
  return relayOn ? AudienceLinkMode::remote : AudienceLinkMode::local;
}

AudienceConnection::AudienceConnection(SignServer& server, AudienceLiveRelay& relay, QRBoard& qr, Defaults& defaults,
                                       QObject* parent)
    : ObservableObject(parent),
      server_(server),
      relay_(relay),
      qr_(qr),
      defaults_(defaults),
      mode_(resolveInitialLinkMode(defaults)) {}

void AudienceConnection::applyLinkMode() {
  defaults_.set(QString::fromLatin1(kModeKey), rawValue(mode_));
  server_.setAudienceEnabled(mode_ == AudienceLinkMode::local);
  server_.refreshListening();
  relay_.defaults().set(QString::fromLatin1(AudienceLiveRelay::kEnabledKey), mode_ == AudienceLinkMode::remote);
  if (mode_ == AudienceLinkMode::remote) {
    relay_.start();
  } else {
    relay_.end();
  }
}

std::optional<QString> AudienceConnection::audienceLink() const {
  switch (mode_) {
    case AudienceLinkMode::off:
      return std::nullopt;
    case AudienceLinkMode::remote:
      return relay_.audiencePageURL();
    case AudienceLinkMode::local:
      return lanBaseURL() + QStringLiteral("/audience");
  }
  return std::nullopt;
}

void AudienceConnection::setLinkMode(AudienceLinkMode mode) {
  if (mode == mode_) return;
  // Runs while mode_ still holds the old channel, because audienceLink reads mode_; after the
  // assignment it would compare with the new link and leave the old code showing. A board with
  // other content is left alone.
  if (const std::optional<QString> oldLink = audienceLink(); oldLink && qr_.isShowing() && qr_.content() == *oldLink) {
    qr_.setIsShowing(false);
  }
  emit willChange();
  mode_ = mode;
  emit didChange();
  applyLinkMode();
}

}  // namespace lumivane
