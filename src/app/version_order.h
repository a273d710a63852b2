#pragma once

#include <QString>

namespace lumivane {

// Orders two version texts as people read them: runs of digits by their number ("1.10" after
// "1.9", "2.0" equal to "2.00"), everything else without regard to case. Negative, zero or
// positive as `a` comes before, equals or comes after `b`.
int compareVersions(const QString& a, const QString& b);

}  // namespace lumivane
