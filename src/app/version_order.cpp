#include "app/version_order.h"

namespace lumivane {
namespace {

// The run of digits or of other characters starting at `index`.
QStringView runAt(const QString& text, qsizetype index) {
  const bool digits = text[index].isDigit();
  qsizetype end = index;
  while (end < text.size() && text[end].isDigit() == digits) ++end;
  return QStringView(text).mid(index, end - index);
}

int compareNumbers(QStringView a, QStringView b) {
  while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
  while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

int compareVersions(const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    const QStringView left = runAt(a, i);
    const QStringView right = runAt(b, j);
    const bool leftDigits = left.front().isDigit();
    const bool rightDigits = right.front().isDigit();
    int order = 0;
    if (leftDigits && rightDigits) {
      order = compareNumbers(left, right);
    } else {
      order = left.compare(right, Qt::CaseInsensitive);
    }
    if (order != 0) return order < 0 ? -1 : 1;
    i += left.size();
    j += right.size();
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace lumivane
