/*
 * Ranks every style by slant, width and distance from weight 400, and keeps the lowest rank in a
 * single pass. Tuples compare left to right with false before true, so an upright "Bold" of 700,
 * {false, false, 300}, beats an upright "Condensed" of 400, {false, true, 0}.
 */
#include "ui/panels/regular_font_style.h"

#include <QStringList>

#include <cstdlib>
#include <tuple>

namespace lumivane {
namespace {

bool namesSlant(const QString& name) {
  return name.contains(QLatin1String("Italic"), Qt::CaseInsensitive) ||
         name.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
}

bool namesWidth(const QString& name) {
  static const QStringList widths = {QStringLiteral("Condensed"), QStringLiteral("Compressed"),
                                     QStringLiteral("Narrow"),    QStringLiteral("Expanded"),
                                     QStringLiteral("Extended"),  QStringLiteral("Wide")};
  for (const QString& width : widths) {
    // Matches inside longer words too, so "SemiCondensed" counts.
    if (name.contains(width, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

int regularFontStyleIndex(const std::vector<FontStyleTraits>& styles) {
  int best = -1;
  std::tuple<bool, bool, int> bestRank;
  for (int index = 0; index < static_cast<int>(styles.size()); ++index) {
    const FontStyleTraits& style = styles[static_cast<std::size_t>(index)];
    const std::tuple<bool, bool, int> rank{style.italic || namesSlant(style.name), namesWidth(style.name),
                                           std::abs(style.weight - 400)};
    // The first style is taken unconditionally, since the default bestRank {false, false, 0} could
    // not be beaten. The strict comparison keeps the earlier of weights 300 and 500, both 100
    // away.
    if (best < 0 || rank < bestRank) {
      best = index;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace lumivane
