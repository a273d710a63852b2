// Sticker colour and publication-time texts on any bytes. A colour read from hexadecimal is
// valid and reads back from its own hexadecimal text; a publication time is a finite date within
// the second its text names, by Qt's calendar.
#include "fuzz_support.h"
#include "stickers/assets/sticker_color.h"
#include "stickers/catalog/published_at_timestamp.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <cmath>
#include <string>
#include <string_view>

namespace {

void checkColor(std::string_view text) {
  using lumivane::StickerColor;
  const auto color = StickerColor::fromHex(text);
  if (!color) return;
  if (!color->isValid()) lumivane::fuzz::finding("a colour read from hexadecimal is not valid");
  if (StickerColor::fromHex(color->hexString()) != color) {
    lumivane::fuzz::finding("a colour does not read back from its hexadecimal text");
  }
}

int field(std::string_view text, std::size_t offset, std::size_t count) {
  return std::stoi(std::string(text.substr(offset, count)));
}

void checkTimestamp(std::string_view text) {
  const auto date = lumivane::parsePublishedAtTimestamp(text);
  if (!date) return;
  if (!std::isfinite(date->secondsSinceReferenceDate)) lumivane::fuzz::finding("a publication time is not finite");
  // The named second by Qt's calendar: it must exist, and the date must lie within it.
  const QDate day(field(text, 0, 4), field(text, 5, 2), field(text, 8, 2));
  const QTime time(field(text, 11, 2), field(text, 14, 2), field(text, 17, 2));
  if (!day.isValid() || !time.isValid()) lumivane::fuzz::finding("a publication time names no real second");
  const double named =
      static_cast<double>(QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch()) - date->kReferenceUnixSeconds;
  const double into = date->secondsSinceReferenceDate - named;
  if (!(into >= 0 && into <= 1)) lumivane::fuzz::finding("a publication time lies outside the second it names");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkColor(text);
  checkTimestamp(text);
  return 0;
}
