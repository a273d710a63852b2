// Sticker and symbol definitions on any JSON. Each reader gives a definition or throws
// LEDStickerError or DecodingError (any other exception escapes and counts as a crash). The
// input is also read as a bare asset and validated and hashed, so validation sees assets that
// no definition would carry. A sticker definition that reads is written and read back equal.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "stickers/led_sticker_definition.h"
#include "stickers/led_sticker_error.h"
#include "stickers/led_symbol_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  try {
    LEDStickerDefinition definition = LEDStickerDefinition::fromJson(*json);
    definition.asset.viewBox = definition.asset.viewBox.standardized();  // as it is written
    if (!(LEDStickerDefinition::fromJson(definition.toJson()) == definition))
      fuzz::finding("a sticker definition reads back otherwise than it was written");
  } catch (const LEDStickerError&) {
  } catch (const DecodingError&) {
  }
  try {
    const LEDSymbolDefinition symbol = LEDSymbolDefinition::fromJson(*json);
    (void)symbol.contentHash();
  } catch (const DecodingError&) {
  }
  try {
    const LEDStickerAsset asset = LEDStickerAsset::fromJson(*json);
    asset.validate();
    (void)asset.contentHash();
  } catch (const LEDStickerError&) {
  } catch (const DecodingError&) {
  }
  return 0;
}
