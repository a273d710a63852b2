// Sticker and symbol definitions on any JSON. Each reader gives a definition or throws
// StickerError or DecodingError (any other exception escapes and counts as a crash). The
// input is also read as a bare asset and validated and hashed, so validation sees assets that
// no definition would carry. A sticker definition that reads is written and read back equal.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/assets/sticker_error.h"
#include "stickers/symbols/symbol_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  try {
    StickerDefinition definition = StickerDefinition::fromJson(*json);
    definition.asset.viewBox = definition.asset.viewBox.standardized();  // as it is written
    if (!(StickerDefinition::fromJson(definition.toJson()) == definition))
      fuzz::finding("a sticker definition reads back otherwise than it was written");
  } catch (const StickerError&) {
  } catch (const DecodingError&) {
  }
  try {
    const SymbolDefinition symbol = SymbolDefinition::fromJson(*json);
    (void)symbol.contentHash();
  } catch (const DecodingError&) {
  }
  try {
    const StickerAsset asset = StickerAsset::fromJson(*json);
    asset.validate();
    (void)asset.contentHash();
  } catch (const StickerError&) {
  } catch (const DecodingError&) {
  }
  return 0;
}
