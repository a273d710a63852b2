#include "platform/private_directory.h"

#include <QDir>
#include <QFileInfo>

namespace lumivane {

bool makePrivateDirectory(const QString& path) {
  const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  if (QFileInfo(folder).isDir()) return true;
  const QString parent = QFileInfo(folder).path();
  if (parent != folder && !makePrivateDirectory(parent)) return false;
  // Created with its final mode, so it is never open to others, not even for a moment. Another
  // process may create it meanwhile, which is as good.
  return QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
         QFileInfo(folder).isDir();
}

}  // namespace lumivane
