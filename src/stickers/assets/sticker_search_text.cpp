/*
 * Counts the characters a reader sees and builds the keys by which search texts are compared. A
 * key is made in a fixed order: NFC composition, then white space collapse, then case folding
 * through ICU.
 */
#include "stickers/assets/sticker_search_text.h"

#include "stickers/unicode_text.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <vector>

namespace lumivane {
namespace {

// A space is only remembered when white space is met and is written just before the next visible
// scalar, so trailing white space never appears. Leading white space is dropped because nothing
// has been joined yet: "  a \n b " gives "a b".
std::string collapsedWhiteSpace(std::string_view text) {
  std::string joined;
  bool pendingSpace = false;
  for (std::size_t offset = 0; offset < text.size();) {
    const auto scalar = unicode_text::scalarAt(text, offset);
    if (unicode_text::isWhiteSpaceOrNewline(scalar.value)) {
      pendingSpace = !joined.empty();
    } else {
      if (pendingSpace) joined += ' ';
      pendingSpace = false;
      joined.append(text.substr(offset, scalar.length));
    }
    offset += scalar.length;
  }
  return joined;
}

// Full case folding (ß folds to ss), which QString::toCaseFolded does not do.
QString caseFolded(const QString& text) {
  const auto* source = reinterpret_cast<const UChar*>(text.utf16());
  // The first call has no buffer and only measures, so the overflow status is the expected outcome
  // here and not a failure.
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      u_strFoldCase(nullptr, 0, source, static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text.toCaseFolded();
  // The extra unit makes room for ICU's terminating zero, which the returned string leaves out by
  // using `length`.
  std::vector<UChar> folded(static_cast<std::size_t>(length) + 1);
  status = U_ZERO_ERROR;
  u_strFoldCase(folded.data(), static_cast<int32_t>(folded.size()), source, static_cast<int32_t>(text.size()),
                U_FOLD_CASE_DEFAULT, &status);
  if (U_FAILURE(status)) return text.toCaseFolded();
  return QString(reinterpret_cast<const QChar*>(folded.data()), length);
}

}  // namespace

std::size_t characterCount(std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, string);
  std::size_t count = 0;
  while (finder.toNextBoundary() > 0) ++count;
  return count;
}

std::string searchKey(std::string_view text) {
  const QString composed =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).normalized(QString::NormalizationForm_C);
  const QByteArray utf8 = composed.toUtf8();
  const std::string joined =
      collapsedWhiteSpace(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  return caseFolded(QString::fromStdString(joined)).toStdString();
}

}  // namespace lumivane
