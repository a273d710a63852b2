// Sticker palettes, paints, provenance records and references on any JSON. Each reader gives a
// value or throws StickerError or DecodingError (any other exception escapes and counts as a
// crash); a value it gives is written, read back equal, and written again to the same text.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/assets/sticker_object_ref.h"
#include "stickers/assets/sticker_paint.h"
#include "stickers/assets/sticker_palette.h"
#include "stickers/assets/sticker_provenance.h"

namespace {

template <class Record>
void readAndRewrite(const lumivane::Json& json) {
  std::optional<Record> record;
  try {
    record = Record::fromJson(json);
  } catch (const lumivane::StickerError&) {
    return;
  } catch (const lumivane::DecodingError&) {
    return;
  }
  const lumivane::Json written = record->toJson();
  const Record reread = Record::fromJson(written);
  if (!(reread == *record)) lumivane::fuzz::finding("a sticker record reads back otherwise than it was written");
  if (reread.toJson() != written) lumivane::fuzz::finding("a sticker record is written differently the second time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  readAndRewrite<StickerPalette>(*json);
  readAndRewrite<StickerPalette::Slot>(*json);
  readAndRewrite<StickerPaint>(*json);
  readAndRewrite<StickerProvenance>(*json);
  readAndRewrite<StickerObjectRef>(*json);
  return 0;
}
