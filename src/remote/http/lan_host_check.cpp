#include "remote/http/lan_host_check.h"

#include <QNetworkInterface>
#include <QSysInfo>

namespace lumivane {
namespace {

const QString kLocalSuffix = QStringLiteral(".local");

// Splits "name:port", "[v6]:port", "name" or "[v6]" into the host and the port text (empty
// when there is none). False for a text that is neither.
bool splitHostAndPort(const QString& header, QString& host, QString& port) {
  if (header.startsWith(QLatin1Char('['))) {
    const qsizetype close = header.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    host = header.mid(1, close - 1);
    const QString rest = header.mid(close + 1);
    if (rest.isEmpty()) return true;
    if (!rest.startsWith(QLatin1Char(':'))) return false;
    port = rest.mid(1);
    return !port.isEmpty();
  }
  const qsizetype colon = header.indexOf(QLatin1Char(':'));
  if (colon < 0) {
    host = header;
    return true;
  }
  host = header.left(colon);
  port = header.mid(colon + 1);
  return !port.isEmpty() && !port.contains(QLatin1Char(':'));
}

bool namesThisMachine(const QString& host, bool bracketed, const LocalHostNames& names) {
  QString name = host.toLower();
  if (!bracketed) {
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);  // a fully qualified "studio.local."
    if (name == QLatin1String("localhost")) return true;
    const QString ownName = names.hostName.toLower();
    // The full name, and the short one the LAN address uses, each with or without ".local".
    const QString shortName = ownName.section(QLatin1Char('.'), 0, 0);
    for (const QString& own : {ownName, shortName}) {
      if (!own.isEmpty() && (name == own || name == own + kLocalSuffix)) return true;
    }
  }
  QHostAddress address;
  if (!address.setAddress(host)) return false;
  // Only the bracketed form names an IPv6 address, and only the bare form an IPv4 one.
  if (bracketed != (address.protocol() == QAbstractSocket::IPv6Protocol)) return false;
  if (address.isLoopback()) return true;
  for (QHostAddress known : names.addresses) {
    known.setScopeId({});
    address.setScopeId({});
    if (known.isEqual(address, QHostAddress::ConvertV4MappedToIPv4)) return true;
  }
  return false;
}

}  // namespace

LocalHostNames LocalHostNames::current() {
  LocalHostNames names;
  names.hostName = QSysInfo::machineHostName();
  if (names.hostName.endsWith(kLocalSuffix)) names.hostName.chop(kLocalSuffix.size());
  names.addresses = QNetworkInterface::allAddresses();
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    // A tunnel's far side is no room of ours, and a link that is down has nobody on it.
    const QNetworkInterface::InterfaceFlags flags = interface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsPointToPoint)) continue;
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      const QHostAddress& ip = entry.ip();
      if (ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isGlobal()) {
        names.ipv6Networks.append({ip, entry.prefixLength()});
      }
    }
  }
  return names;
}

bool isHostOfThisMachine(const QString& hostHeader, quint16 port, const LocalHostNames& names) {
  QString host;
  QString portText;
  if (!splitHostAndPort(hostHeader, host, portText) || host.isEmpty()) return false;
  if (!portText.isEmpty() && portText != QString::number(port)) return false;
  return namesThisMachine(host, hostHeader.startsWith(QLatin1Char('[')), names);
}

}  // namespace lumivane
