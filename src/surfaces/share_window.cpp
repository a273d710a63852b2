#include "surfaces/share_window.h"

#include "platform/defaults.h"

namespace lumivane {

QString rawValue(ShareAspect aspect) {
  switch (aspect) {
    case ShareAspect::free:
      return QStringLiteral("free");
    case ShareAspect::wide:
      return QStringLiteral("wide");
    case ShareAspect::standard:
      return QStringLiteral("standard");
    case ShareAspect::square:
      return QStringLiteral("square");
  }
  return QStringLiteral("wide");
}

std::optional<ShareAspect> shareAspectFromRaw(const QString& raw) {
  for (ShareAspect aspect : {ShareAspect::free, ShareAspect::wide, ShareAspect::standard, ShareAspect::square}) {
    if (rawValue(aspect) == raw) return aspect;
  }
  return std::nullopt;
}

ShareWindow::ShareWindow(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  isFloating_ = defaults.boolean(QString::fromLatin1(kFloatingKey)).value_or(true);
  if (const std::optional<QString> raw = defaults.string(QString::fromLatin1(kAspectKey))) {
    aspect_ = shareAspectFromRaw(*raw).value_or(ShareAspect::wide);
  }
}

bool ShareWindow::wasOpenAtLastQuit() const { return defaults_.boolean(QString::fromLatin1(kOpenKey)).value_or(false); }

void ShareWindow::open() {
  // No share window exists in this build; the stored open flag is left for the one that will.
}

}  // namespace lumivane
