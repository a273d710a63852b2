#pragma once

#include <QString>

#include <optional>

namespace lumivane {

class AudienceCommentFeed;

// The audience page served at "/audience": the application's icon and name, a language picker,
// one-tap reaction chips and a comment field (only while the feed takes comments), hints and a
// footer, in the language chosen for this request (`pageLocalization` of the Accept-Language
// header's value and the query's "lang" value). `feed` null means the feed is gone; `iconURI` goes into the icon's
// source as it is. Main thread.
QString audiencePageHTML(const std::optional<QString>& acceptLanguage, const std::optional<QString>& queryLanguage,
                         const AudienceCommentFeed* feed, const QString& iconURI);

}  // namespace lumivane
