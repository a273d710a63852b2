// Message normalisation on any UTF-16 text, unpaired surrogates included: a normalised
// message stays as it is when normalised again, and keeps the message's limits.
#include "fuzz_support.h"
#include "model/sign/danmaku_model.h"

#include <QTextBoundaryFinder>

#include <cstring>

namespace {

// Characters of well-formed text. Qt's finder also reports a boundary inside a surrogate pair
// after some letters (Devanagari, Thai); no character ends there.
int graphemeCount(const QString& text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (graphemes.toNextBoundary() != -1) {
    if (graphemes.position() == text.size() || !text.at(graphemes.position()).isLowSurrogate()) ++count;
  }
  return count;
}

int longestNonStarterRun(const QString& text) {
  int longest = 0;
  int run = 0;
  for (char32_t c : text.toUcs4()) {
    run = QChar::combiningClass(c) == 0 ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lumivane::DanmakuModel;
  QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
  std::memcpy(text.data(), data, size / 2 * 2);
  const QString once = DanmakuModel::normalizeMessage(text);
  if (DanmakuModel::normalizeMessage(once) != once) lumivane::fuzz::finding("normalising twice changes the message");
  if (once.count(QLatin1Char('\n')) >= DanmakuModel::kMaxMessageLines) lumivane::fuzz::finding("too many lines");
  if (graphemeCount(once) > DanmakuModel::kMaxMessageCharacters) lumivane::fuzz::finding("too many characters");
  if (longestNonStarterRun(once) > 30) lumivane::fuzz::finding("too many marks in a row");
  return 0;
}
