/*
 * Compares language tags as lists of lower-case subtags instead of strings. findBySubtags wants
 * two lists to be fully equal; preferredLocalization gets looser matches by shortening the wanted
 * list.
 */
#include "remote/pages/localization_matcher.h"

namespace lumivane {
namespace {

QStringList subtags(const QString& tag) {
  QString normalized = tag.toLower();
  normalized.replace(QLatin1Char('_'), QLatin1Char('-'));
  return normalized.split(QLatin1Char('-'), Qt::SkipEmptyParts);
}

std::optional<QString> findBySubtags(const QStringList& available, const QStringList& wanted) {
  for (const QString& candidate : available) {
    if (subtags(candidate) == wanted) return candidate;
  }
  return std::nullopt;
}

}  // namespace

QString primaryLanguageSubtag(const QString& tag) {
  const QStringList pieces = subtags(tag);
  return pieces.isEmpty() ? QString() : pieces.front();
}

std::optional<QString> preferredLocalization(const QStringList& available, const QStringList& preferences) {
  for (const QString& preference : preferences) {
    QStringList wanted = subtags(preference);
    if (wanted.isEmpty()) continue;
    for (QStringList prefix = wanted; !prefix.isEmpty(); prefix.removeLast()) {
      if (auto found = findBySubtags(available, prefix)) return found;
    }
    // Reached when not even the bare primary subtag is on offer: with "pt-BR" available, "pt-PT"
    // fails as "pt-pt" and as "pt", then matches here by "pt".
    for (const QString& candidate : available) {
      if (primaryLanguageSubtag(candidate) == wanted.front()) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace lumivane
