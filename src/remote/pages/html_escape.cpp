/*
 * Runs four replacements in turn over a copy of the text, so input without any of these characters
 * comes back unchanged.
 */
#include "remote/pages/html_escape.h"

namespace lumivane {

QString htmlEscape(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
  escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  return escaped;
}

}  // namespace lumivane
