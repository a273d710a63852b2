#include "platform/fonts/font_registry.h"

#include "platform/fonts/fontconfig_session.h"

#include <QFile>

namespace lumivane {
namespace {

using fonts_detail::FontconfigSession;

// Files registered, in order. Guarded by the session's mutex.
QStringList& registered() {
  static QStringList* files = new QStringList;
  return *files;
}

bool addToConfig(FcConfig* config, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(name.constData())) == FcTrue;
}

}  // namespace

FontRegistry& FontRegistry::instance() {
  static FontRegistry* registry = new FontRegistry;  // outlives every thread that asks
  return *registry;
}

bool FontRegistry::registerFile(const QString& path) {
  const bool added = FontconfigSession::instance().locked([&](FontconfigSession& session) {
    if (!addToConfig(session.config(), path)) return false;
    registered().push_back(path);
    ++session.generation;
    return true;
  });
  if (added) emit registeredFontsChanged();
  return added;
}

bool FontRegistry::unregisterFile(const QString& path) {
  const bool removed = FontconfigSession::instance().locked([&](FontconfigSession& session) {
    QStringList& files = registered();
    if (!files.removeOne(path)) return false;
    // fontconfig can only forget all application fonts at once: clear them and add back
    // the files that stay.
    FcConfig* config = session.config();
    FcConfigAppFontClear(config);
    for (const QString& file : std::as_const(files)) addToConfig(config, file);
    ++session.generation;
    return true;
  });
  if (removed) emit registeredFontsChanged();
  return removed;
}

QStringList FontRegistry::registeredFiles() const {
  return FontconfigSession::instance().locked([](FontconfigSession&) { return registered(); });
}

}  // namespace lumivane
