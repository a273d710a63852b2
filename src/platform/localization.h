#pragma once

#include <QLocale>
#include <QString>

namespace lumivane {

// User-visible strings are keyed by their English text and a translator comment (Qt's
// disambiguation), grouped in contexts; translations are compiled from
// resources/translations/*.ts into the bundle.
struct Localization {
  // Installs the translation of `locale` for the whole application (QCoreApplication::translate).
  static void installApplicationTranslation(const QLocale& locale);

  // The text in the application's language.
  static QString text(const char* context, const char* source, const char* comment);

  // The text in `language` (for example "de" or "de-DE"), without touching the
  // application's language: the LAN pages answer each request in its own language.
  // English text when the language has no translation. Thread-safe.
  static QString text(const QString& language, const char* context, const char* source, const char* comment);

  // Languages that have a compiled translation in the bundle, besides English.
  static QStringList availableLanguages();
};

}  // namespace lumivane
