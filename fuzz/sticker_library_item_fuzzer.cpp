// Sticker library items on any JSON. The reader gives an item or throws StickerError or
// DecodingError (any other exception escapes and counts as a crash). An item it accepts has an
// id derived from its content hash, and is written and read back equal to itself.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/catalog/sticker_library_item.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  std::optional<StickerLibraryItem> item;
  try {
    item = StickerLibraryItem::fromJson(*json);
  } catch (const StickerError&) {
    return 0;
  } catch (const DecodingError&) {
    return 0;
  }
  const auto hash = item->definition.asset.contentHash();
  if (!hash || item->definition.id != "imp-" + *hash) fuzz::finding("an item's id is not derived from its content");
  if (!(StickerLibraryItem::fromJson(item->toJson()) == *item)) {
    fuzz::finding("a library item reads back otherwise than it was written");
  }
  return 0;
}
