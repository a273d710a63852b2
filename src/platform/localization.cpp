#include "platform/localization.h"

#include "platform/bundle.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>

namespace lumivane {
namespace {

QString translationsDirectory() { return Bundle::resourceDirectory() + QStringLiteral("/translations"); }

// Loaded translators by language; a language without a file maps to nullptr.
// guarded by translatorMutex
std::map<QString, std::unique_ptr<QTranslator>>& translatorCache() {
  static std::map<QString, std::unique_ptr<QTranslator>> cache;
  return cache;
}
std::mutex translatorMutex;

const QTranslator* translatorFor(const QString& language) {
  const QLocale locale(language);
  const QString key = locale.name();  // "de_DE"; also tries "de" through QTranslator's fallbacks
  std::lock_guard lock(translatorMutex);
  auto& cache = translatorCache();
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("lumivane"), QStringLiteral("_"), translationsDirectory())) {
    translator.reset();
  }
  return cache.emplace(key, std::move(translator)).first->second.get();
}

// Qt lays the application's widgets out right to left when the translation it loads answers
// "RTL" to this text of its own (and left to right for "LTR"); each language's table does.
struct QtText {
  const char* source;
  const char* comment;
};
[[maybe_unused]] constexpr QtText kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

}  // namespace

void Localization::installApplicationTranslation(const QLocale& locale) {
  auto* app = QCoreApplication::instance();
  if (app == nullptr) return;
  auto* translator = new QTranslator(app);
  if (translator->load(locale, QStringLiteral("lumivane"), QStringLiteral("_"), translationsDirectory())) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
    qCDebug(lcResources) << "no translation for" << locale.name();
  }
}

QString Localization::text(const char* context, const char* source, const char* comment) {
  return QCoreApplication::translate(context, source, comment);
}

QString Localization::text(const QString& language, const char* context, const char* source, const char* comment) {
  if (const QTranslator* translator = translatorFor(language)) {
    const QString translated = translator->translate(context, source, comment);
    if (!translated.isEmpty()) return translated;
  }
  return QString::fromUtf8(source);
}

QStringList Localization::availableLanguages() {
  QStringList languages;
  const auto files = QDir(translationsDirectory()).entryList({QStringLiteral("lumivane_*.qm")}, QDir::Files);
  for (const QString& file : files) {
    languages.push_back(file.mid(9, file.size() - 9 - 3));
  }
  return languages;
}

}  // namespace lumivane
