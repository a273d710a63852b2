#include "platform/language_names.h"

#include <QLocale>

#include <unicode/uloc.h>

#include <array>

namespace lumivane {

QString ownLanguageName(const QString& identifier) {
  const QByteArray locale = QString(identifier).replace(QLatin1Char('-'), QLatin1Char('_')).toUtf8();
  std::array<UChar, 128> name{};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uloc_getDisplayName(locale.constData(), locale.constData(), name.data(),
                                             static_cast<int32_t>(name.size()), &status);
  // ICU answers an unknown language with the code it was given, which is no name either.
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0 ||
      length >= static_cast<int32_t>(name.size()))
    return identifier;
  QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()), length);
  if (text.compare(identifier, Qt::CaseInsensitive) == 0 ||
      text.compare(QString::fromUtf8(locale), Qt::CaseInsensitive) == 0)
    return identifier;
  // Names are lower case inside a sentence in some languages ("français"); alone in a list they
  // start with a capital, cased by the language's own rules.
  const int first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
  return QLocale(QString::fromUtf8(locale)).toUpper(text.left(first)) + text.mid(first);
}

}  // namespace lumivane
