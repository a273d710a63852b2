#include "remote/lan_base_url.h"

#include <QSysInfo>

namespace lumivane {

QString lanBaseURL(const QString& hostName) {
  // Multicast DNS answers only for the machine's own label: "studio.example.lan" is reached as
  // "studio.local", never as "studio.example.lan.local".
  const QString shortName = hostName.section(QLatin1Char('.'), 0, 0);
  QString host;
  if (shortName.isEmpty() || shortName == QStringLiteral("localhost")) {
    host = QStringLiteral("localhost");
  } else if (hostName.endsWith(QStringLiteral(".local"))) {
    host = hostName;
  } else {
    host = shortName + QStringLiteral(".local");
  }
  return QStringLiteral("http://%1:%2").arg(host).arg(kLANRemotePort);
}

QString lanBaseURL() { return lanBaseURL(QSysInfo::machineHostName()); }

}  // namespace lumivane
