#include "remote/lan_base_url.h"

#include <QSysInfo>

namespace lumivane {

QString lanBaseURL(const QString& hostName) {
  QString host;
  if (hostName.isEmpty() || hostName == QStringLiteral("localhost")) {
    host = QStringLiteral("localhost");
  } else if (hostName.endsWith(QStringLiteral(".local"))) {
    host = hostName;
  } else {
    host = hostName + QStringLiteral(".local");
  }
  return QStringLiteral("http://%1:%2").arg(host).arg(kLANRemotePort);
}

QString lanBaseURL() { return lanBaseURL(QSysInfo::machineHostName()); }

}  // namespace lumivane
