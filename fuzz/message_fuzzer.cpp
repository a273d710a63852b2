// Message normalisation on any UTF-16 text, unpaired surrogates included: a normalised
// message stays as it is when normalised again, and keeps the message's limits.
#include "fuzz_support.h"
#include "model/sign/message_properties.h"
#include "model/sign/sign_model.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lumivane::SignModel;
  using lumivane::testing::graphemeCount;
  using lumivane::testing::longestCharacter;
  using lumivane::testing::longestNonStarterRun;
  QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
  std::memcpy(text.data(), data, size / 2 * 2);
  const QString once = SignModel::normalizeMessage(text);
  if (SignModel::normalizeMessage(once) != once) lumivane::fuzz::finding("normalising twice changes the message");
  if (once.count(QLatin1Char('\n')) >= SignModel::kMaxMessageLines) lumivane::fuzz::finding("too many lines");
  if (graphemeCount(once) > SignModel::kMaxMessageCharacters) lumivane::fuzz::finding("too many characters");
  if (longestNonStarterRun(once) > 30) lumivane::fuzz::finding("too many marks in a row");
  if (longestCharacter(once) > 32) {
    lumivane::fuzz::finding("a character holds too many code points");
  }
  return 0;
}
