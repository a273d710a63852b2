/*
 * Writes the raw bytes of an unreadable list beside the settings file, passing on a limit of five
 * copies; a failure is only logged, so the caller carries on either way.
 */
#include "content/stored_list_aside.h"

#include "platform/aside_copies.h"
#include "platform/defaults.h"
#include "platform/log.h"

#include <QDir>
#include <QFileInfo>

namespace lumivane {
namespace {

constexpr int kMaxAsideCopies = 5;

}  // namespace

void keepUnreadableListAside(const Defaults& defaults, const char* asideName, const QByteArray& bytes) {
  const QString path = QFileInfo(defaults.filePath()).dir().filePath(QString::fromLatin1(asideName));
  if (keepBytesAside(path, bytes, kMaxAsideCopies).isEmpty()) {
    qCWarning(lcModel) << "could not keep the unreadable stored list aside at" << path;
  }
}

}  // namespace lumivane
