#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace lumivane {

// The choices of a segmented header in order: each a stored value and its localised title.
using PaneOptions = std::vector<std::pair<QString, QString>>;

// The index of the first option whose value is `selection`, or −1 when none is.
inline int chosenIndex(const PaneOptions& options, const QString& selection) {
  for (std::size_t index = 0; index < options.size(); ++index) {
    if (options[index].first == selection) return static_cast<int>(index);
  }
  return -1;
}

inline QStringList titlesOf(const PaneOptions& options) {
  QStringList titles;
  titles.reserve(static_cast<qsizetype>(options.size()));
  for (const auto& option : options) titles.append(option.second);
  return titles;
}

}  // namespace lumivane
