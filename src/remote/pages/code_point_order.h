#pragma once

#include <QString>

#include <algorithm>

namespace lumivane {

// Plain string order by Unicode code point, not by locale and not by UTF-16 unit (which puts
// characters beyond U+FFFF before U+E000...U+FFFF).
inline bool codePointLess(const QString& a, const QString& b) {
  const auto left = a.toUcs4(), right = b.toUcs4();
  return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

}  // namespace lumivane
