/*
 * Derives both addresses from one base, so the control page and the audience page share a host,
 * and passes them to the menu services for the clipboard or the browser.
 */
#include "shell/board_menu_destination_addresses.h"

#include "remote/lan_base_url.h"

#include <QUrl>

namespace lumivane {

namespace {

// Strict parsing refuses a malformed address, where Qt's default tolerant mode would try to repair
// it and open the result.
void open(const MenuServices& services, const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  if (url.isValid()) services.openURL(url);
}

}  // namespace

QString remoteAddress(const MenuServices& services) { return lanBaseURL(services.hostName()); }

QString audienceAddress(const MenuServices& services) { return remoteAddress(services) + QStringLiteral("/audience"); }

void copyRemoteAddress(const MenuServices& services) { services.copyText(remoteAddress(services)); }

void copyAudienceLink(const MenuServices& services) { services.copyText(audienceAddress(services)); }

void openRemoteAddress(const MenuServices& services) { open(services, remoteAddress(services)); }

void openAudiencePage(const MenuServices& services) { open(services, audienceAddress(services)); }

}  // namespace lumivane
