#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lumivane {

// Picks the best of `available` localisations (such as "en", "de", "zh-Hans") for a list of
// language preferences (such as "fr-CH", "fr", "en"), best first. Each preference in turn is
// tried as it is, then with its last subtags dropped one by one ("zh-Hant-TW", "zh-Hant",
// "zh"), then against the primary subtag of every localisation; the first hit wins. Case and
// "-" versus "_" do not matter. No preference, or none that hits, gives none.
std::optional<QString> preferredLocalization(const QStringList& available, const QStringList& preferences);

// The first subtag of a language tag, lower-cased ("EN-gb" gives "en"); empty pieces are skipped.
QString primaryLanguageSubtag(const QString& tag);

}  // namespace lumivane
